/*
 * Runs a board of twenty boxes from intro to payout. A fresh game holds the board still while the
 * intro plays, then waits for the start button before it registers the boxes and allows picks; a
 * resumed one goes straight to the last frame and redraws the opened boxes. Each pick goes out
 * through sendRequest and comes back in onAnswer, with picking_ carrying the box number between
 * them. The answer that finishes the board leads to the outro, whose button submits the win.
 */
#include "engine/games/bonus/pick/wezzlin/GrindomeBonus2.h"

#include "engine/Tweens.h"
#include "engine/core/CSoundsList.h"
#include "engine/games/blocks/CollectWezzlinMessages.h"
#include "engine/slot/bonus/IBaseGame.h"
#include "engine/slot/bonus/NumberAnimation.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"
#include "platform/text/BitmapTextField.h"

namespace solvenna::engine {

namespace {

constexpr int COUNT_BOXES = 20;
constexpr Seconds TIME_WIN_COUNTING = 2s;
constexpr Seconds TIME_FADE_INTRO = 1s;
constexpr Seconds TIME_FADE_OUTRO = 1s;
constexpr Seconds DELAY_OUTRO = 2s;

} // namespace

void GrindomeBonus2::setUp() {
    showScene();
    intro_ = &scene().child<Container>("intro");
    outro_ = &scene().child<Container>("outro");
    outro_->setVisible(false);
}

void GrindomeBonus2::onInit() {
    scene().gotoAndPlay(1);
    setUp();
    // The button stays dead until settleIntroFrame sees the scene on its last frame.
    intro_->child("btnStart").setInputEnabled(false);
    playIntroThenBackground();
    frameWatch_ = runtime().loop().on(Phase::FrameEnd, this, [this] { settleIntroFrame(); });
}

/// The intro plays over a board whose clips must rest on their first frames until the player starts.
void GrindomeBonus2::settleIntroFrame() {
    // The bound leaves out the last child, which plays on freely, and also copes with a scene that
    // has no children.
    for (int index = 0; index + 1 < scene().numChildren(); ++index) {
        if (auto* clip = scene().childAt(index).as<Clip>(); clip && clip->currentFrame() > 1)
            clip->gotoAndStop(1);
    }
    if (!scene().isOnLastFrame())
        return;
    scene().stop();
    // Left running, the watch would throw a box that opens later back to its first frame at the
    // next frame end.
    frameWatch_.cancel();
    DisplayObject& button = intro_->child("btnStart");
    button.setInputEnabled(true);
    button.onClick(this, [this] { startPicking(); });
}

void GrindomeBonus2::startPicking() {
    DisplayObject& button = intro_->child("btnStart");
    // The handler goes at once, so a second click during the fade cannot register the boxes again.
    button.off(this);
    button.setInputEnabled(false);
    addTargets(scene(), "box", 1, COUNT_BOXES);
    allowPicks();
    tween(this, *intro_, TIME_FADE_INTRO).alpha(0).ease(Ease::ExpoOut).then([this] { intro_->setVisible(false); });
}

void GrindomeBonus2::Restore(const Value& document) {
    scene().gotoAndStop(scene().totalFrames());
    setUp();
    addTargets(scene(), "box", 1, COUNT_BOXES);
    allowPicks();
    intro_->setVisible(false);
    resume(document);
    // The bank still left is worked out from the opened boxes: a bank of 100 with items of 10 and
    // 25 leaves 65. An item numbered outside 1 to 20 still lowers the bank, but has no box to
    // show.
    double bankLeft = level().result.numberAt("bank", 0);
    for (const LevelItem& item : level().items) {
        bankLeft -= item.value;
        if (item.number >= 1 && item.number <= COUNT_BOXES)
            target(item.number).setWin(caption(item.value));
    }
    // The second figure here is the whole bank left, sent with a true; onAnswer sends the amount
    // of one box and no flag.
    host().sendMessageExclude({CollectWezzlinMessages::UPDATE, {level().picksLeft(), bankLeft, true}});
    playBackground();
}

void GrindomeBonus2::sendRequest(int number) {
    // The board stays locked from the click to the caption of the box.
    picking_ = number;
    LevelPickGame::sendRequest(number);
}

void GrindomeBonus2::onAnswer(const LevelItem* picked) {
    // Without a picked item the box still opens, found by picking_, and shows an amount of 0.
    const double amount = picked ? picked->value : 0;
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, "win");
    const bool last = isLast();
    // The callback runs later, so it takes its own copy of `last`. After the last box the board is
    // not unlocked again.
    target(picking_).open(caption(amount), [this, last] {
        if (!last)
            unlockBoard();
    });
    host().sendMessageExclude({CollectWezzlinMessages::UPDATE, {level().picksLeft(), amount}});
    if (last) {
        setInputEnabled(false);
        finish();
    }
}

/// Any finish that is sent and is not 0 ends the board: not only 1, a null too.
bool GrindomeBonus2::isLast() const {
    const Value finish = level().result["finish"];
    // An answer without the field lets the board go on, as does 0. Null is tested before the
    // number is read.
    return !finish.isAbsent() && (finish.isNull() || finish.number() != 0);
}

std::string GrindomeBonus2::caption(double amount) const {
    return host().currency() + NumberAnimation::TruncToString2(amount, true);
}

void GrindomeBonus2::finish() {
    closeBoard();
    showOutro();
}

void GrindomeBonus2::showOutro() {
    bitmapText(*outro_, "tfResult");
    BitmapTextField& text = bitmapText(*outro_, "tfWin");
    outro_->child("BtnCollect").onClick(this, [this] {
        // Input goes off first, so that the win is submitted once.
        setInputEnabled(false);
        host().SubmitWinScoreEndExit(balance, win, 0s);
    });
    text.setText(host().currency() + "0");
    auto& counter = addPart<NumberAnimation>(text, TIME_WIN_COUNTING, host().currency());
    // Count and fade both begin after 2 s, leaving the last box time to open. The fade ends at 3 s
    // and the count at 4 s, so the button works before the count is done.
    delayedCall(this, DELAY_OUTRO, [this, &counter] { counter.setValue(0, win); });
    outro_->setVisible(true);
    outro_->setAlpha(0);
    tween(this, *outro_, TIME_FADE_OUTRO)
        .alpha(1)
        .ease(Ease::ExpoOut)
        .delay(DELAY_OUTRO)
        .onStart([this] {
            stopMusic();
            playMusic(OUTRO);
        })
        .then([this] {
            // Undoes the lock that onAnswer set on the last pick; until then BtnCollect takes no
            // click.
            setInputEnabled(true);
            scene().setInputEnabled(true);
        });
}

} // namespace solvenna::engine
