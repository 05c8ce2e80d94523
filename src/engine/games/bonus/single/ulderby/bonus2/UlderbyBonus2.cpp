/*
 * Runs a shooting gallery in which the targets drive the course of the game and this class keeps
 * the score, the bullets, the pointer and the outro. A new game goes through the intro before the
 * targets move, while a restored one skips it and takes step, sum and bullets from the saved
 * level. For each shot a target calls perfomShot at the click and updateData at the reply. The
 * last reply also goes to finish, which stores the win and the balance, and showPopup comes after
 * it, once that target has hidden. All targets share blockClick, so shots are answered one by one.
 */
#include "engine/games/bonus/single/ulderby/bonus2/UlderbyBonus2.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCurrentOptions.h"
#include "engine/games/blocks/BonusOutro.h"
#include "engine/games/bonus/single/ulderby/bonus2/Target.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/bonus/NumberAnimation.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/text/BitmapTextField.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

constexpr Seconds SHOT_ANIMATION_TIME = 0.75s;
constexpr Seconds OUTRO_POPUP_FADEIN_DELAY = 1s;
constexpr Seconds INTRO_FADE_OUT = 1s;
constexpr Seconds TIME_WIN_TICKING = 2s;
/// The name under which the aim is the pointer.
[[maybe_unused]] constexpr const char* AIM_CURSOR = "ain cursor";

} // namespace

std::vector<int> UlderbyBonus2::drawBearSpots() {
    std::vector<int> spots;
    // Draws again whenever a spot repeats: 2, 5, 2, 0, 6 gives 2, 5, 0, 6. The loop ends only
    // because BEAR_TARGETS_COUNT is not above BEAR_TARGETS_RANGE; keep it so when changing either.
    while (static_cast<int>(spots.size()) < BEAR_TARGETS_COUNT) {
        const int spot = runtime().random().below(BEAR_TARGETS_RANGE);
        if (std::ranges::find(spots, spot) == spots.end())
            spots.push_back(spot);
    }
    return spots;
}

std::vector<std::string> UlderbyBonus2::bonusSounds() const {
    return {"bonusbg2", "intro2", "outro2", "win2", "lose2", "shot2"};
}

void UlderbyBonus2::setUp() {
    showScene();
    // Shared by a new and a restored game, so whatever both need belongs here, before either calls
    // startShooting.
    blockClick = false;
    scene().child("mcAim").setVisible(false);
    for (const char* name : {"mcHole", "mcExplosion"}) {
        Clip& clip = scene().child<Clip>(name);
        clip.setVisible(false);
        clip.stop();
    }
    outro_ = &addPart<BonusOutro>(*this, scene().child<Container>("mcOutro"),
                                  OutroStyle{.fadeTime = OUTRO_POPUP_FADEIN_DELAY, .sound = "outro2"});
    addTargets();
}

void UlderbyBonus2::addTargets() {
    const std::vector<int> spots = drawBearSpots();
    for (int spot = 0; spot < BEAR_TARGETS_RANGE; ++spot) {
        Clip& bear = scene().child<Clip>(concat("targetBear", spot));
        // A drawn bear goes forward over half of its clip, with no random part; the bears of the
        // other spots leave the scene.
        if (std::ranges::find(spots, spot) != spots.end())
            targets_.push_back(make<ulderby::Target>(*this, bear, false, true));
        else
            scene().removeChild(bear);
    }
    for (int index = 0; index < MOVING_TARGETS_COUNT; ++index) {
        Clip& moving = scene().child<Clip>(concat("targetMoving", index));
        // Odd indexes go forward and even ones backward, so 1 and 3 start on their first frame and
        // 0, 2 and 4 on their last. Each gets its own random travel.
        targets_.push_back(make<ulderby::Target>(*this, moving, true, index % 2 == 1));
    }
    for (const Ref<ulderby::Target>& target : targets_)
        target->scope().nestIn(*this);
}

void UlderbyBonus2::onInit() {
    setUp();
    totalWin_ = 0;
    bullets_ = INITIAL_BULLETS_COUNT;
    showBullets();
    bitmapText(scene(), "txtWin").setText(host().currency() + "0");
    playMusicThenLoop("intro2", "bonusbg2");
    DisplayObject& start = scene().child("mcIntro.btnStart");
    start.onClick(this, [this, &start] {
        // Turned off at the first click, so the fade and startShooting cannot be set off twice.
        start.setInputEnabled(false);
        Clip& intro = scene().child<Clip>("mcIntro");
        tween(this, intro, INTRO_FADE_OUT).alpha(0).then([this, &intro] {
            intro.setVisible(false);
            startShooting();
        });
        // The aim appears with the click, while the targets move and take shots only when the
        // intro has faded, 1 s later.
        installAimCursor();
    });
}

void UlderbyBonus2::Restore(const Value& document) {
    setUp();
    // Lets ProcessMessage install the aim later, if the client's start has not been clicked yet.
    // In a new game the intro's button does that, and the message is ignored.
    restored_ = true;
    scene().child("mcIntro").setVisible(false);
    startShooting();
    if (shared().Options->ClientStartClicked)
        installAimCursor();
    const Value level = document["bonus"]["restore"]["data"]["level"];
    step = level["next"].integer();
    totalWin_ = level["result"].numberAt("sum", 0);
    // Each answered shot has cost one bullet, so a next of 2 leaves 6 - 2 = 4.
    bullets_ = INITIAL_BULLETS_COUNT - step;
    showBullets();
    showTotal();
    playMusic("bonusbg2", true);
}

int UlderbyBonus2::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::FROM_CLIENT_START_CLICK) && restored_)
        installAimCursor();
    return 0;
}

void UlderbyBonus2::startShooting() {
    for (const Ref<ulderby::Target>& target : targets_)
        target->move();
}

void UlderbyBonus2::showBullets() {
    bitmapText(scene(), "txtBullets").setText(std::to_string(bullets_));
}

void UlderbyBonus2::showTotal() {
    bitmapText(scene(), "txtWin").setText(host().currency() + NumberAnimation::TruncToString2(totalWin_, true));
}

void UlderbyBonus2::installAimCursor() {
    Stage* stage = scene().stage();
    if (stage == nullptr)
        return;
    const auto image = make<Image>(AIM_SIZE, AIM_SIZE);
    image->draw(scene().child("mcAim"));
    const auto cursor = make<Container>();
    Bitmap& picture = cursor->addChild(make<Bitmap>(image));
    // Shifts the picture by half its size, 16 pixels each way, so the middle of the aim and not
    // its corner lies on the pointer.
    picture.setPosition({-AIM_SIZE / 2.0, -AIM_SIZE / 2.0});
    aimCursor_ = cursor;
    cursorStage_ = *stage;
    defaultCursor_.cancel();
    // Holds the stage weakly, so the undo does nothing if the stage has gone before the game.
    defaultCursor_ = undoWith(this, [stage = Weak<Stage>(*stage)] {
        if (stage)
            stage->setCustomCursor({});
    });
    showAim(true);
    // On the web the pointer can leave the game, so the aim is taken off on roll-out and put back
    // on roll-over.
    if (shared().isWeb()) {
        rollOut_ = onRollOut(this, [this] { showAim(false); });
        rollOver_ = onRollOver(this, [this] { showAim(true); });
    }
}

void UlderbyBonus2::showAim(bool shown) {
    if (Stage* stage = cursorStage_.get())
        stage->setCustomCursor(shown ? aimCursor_ : Ref<DisplayObject>{});
}

void UlderbyBonus2::restoreDefaultCursor() {
    defaultCursor_.cancel();
    rollOut_.cancel();
    rollOver_.cancel();
    // Has to come before cursorStage_ is emptied, since showAim reaches the stage through it.
    showAim(false);
    aimCursor_.reset();
    cursorStage_ = {};
}

void UlderbyBonus2::perfomShot() {
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "shot2");
    Clip& explosion = scene().child<Clip>("mcExplosion");
    Clip& hole = scene().child<Clip>("mcHole");
    // Ends the run of the shot before, whose closing step would otherwise hide the marks of this
    // one too early.
    explosionRun_.cancel();
    explosion.stop();
    // The pointer is in the stage's coordinates, while the marks are placed in the scene's.
    const Point at = scene().globalToLocal(scene().stage()->pointer());
    for (Clip* clip : {&explosion, &hole}) {
        clip->setPosition(at);
        clip->setVisible(true);
    }
    explosion.gotoAndStop(1);
    hole.gotoAndStop(runtime().random().between(1, hole.totalFrames()));
    // Stretches the explosion over 0.75 s whatever its number of frames, then hides both marks
    // together.
    explosionRun_ = tween(this, explosion, SHOT_ANIMATION_TIME).frame(explosion.totalFrames()).linear().then([this] {
        scene().child("mcExplosion").setVisible(false);
        scene().child("mcHole").setVisible(false);
    });
}

void UlderbyBonus2::updateData(double value) {
    if (value > 0) {
        // This running sum is for display during the shooting; the amount paid comes from the
        // server's sum in finish.
        totalWin_ += value;
        showTotal();
        host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "win2");
    } else {
        host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "lose2");
    }
    // A miss costs a bullet as well as a hit.
    --bullets_;
    showBullets();
}

void UlderbyBonus2::finish(const Value& answer) {
    for (const Ref<ulderby::Target>& target : targets_)
        target->disable();
    // The pointer goes back to normal already here, so the outro's button is not clicked with the
    // aim.
    restoreDefaultCursor();
    win = answer["data"]["level"]["result"].numberAt("sum", 0);
    balance = answer.numberAt("balance", NOT_A_NUMBER);
    // Shows a zero until the count begins, since the pop-up fades in before that.
    bitmapText(outro_->popup(), "txtWinBonusGame").setText(host().currency() + "0");
}

void UlderbyBonus2::showPopup() {
    // The delay equals the outro's fade time, so the count starts when the pop-up is fully shown.
    // It reads win at that moment, which finish has set by then.
    host().RunInTime(this, OUTRO_POPUP_FADEIN_DELAY, [this] {
        addPart<NumberAnimation>(bitmapText(outro_->popup(), "txtWinBonusGame"), TIME_WIN_TICKING, host().currency())
            .setValue(0, win);
    });
    outro_->show();
}

} // namespace solvenna::engine
