/*
 * Plays a bonus of one pick as a chain of callbacks, in which each stage puts its own clip on the
 * scene and sets up the event that leads to the next. The start press leads to the intro, the
 * intro's last frame to the buttons, and the pressed button to a single request. Its reply fills
 * the outro, whose last frame opens the finish pop-up, and the button there submits the result.
 * The clips wait in parts_ while they are off the scene, and balance and winTotal carry the reply
 * to the exit. Input is off from the start press to the end of the intro, and again from the pick
 * to the end of the outro.
 */
#include "engine/games/bonus/single/querulo/QueruloBonus2.h"

#include "engine/Tweens.h"
#include "engine/slot/bonus/NumberAnimation.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

namespace {

constexpr Seconds TIME_WIN_TICKING = 2s;
constexpr Seconds DELAY_WIN_TICKING = 0.5s;
constexpr Seconds TIME_FADE = 0.5s;
constexpr Seconds DELAY_EXIT = 1s;
constexpr Color SELECTED_COLOR = Color::rgb(0xB03E78);

constexpr const char* SOUND_BG = "bgSound";
constexpr const char* SOUND_INTRO = "introSound";
constexpr const char* SOUND_OUTRO = "outroSound";
constexpr const char* SOUND_SELECT = "selectSound";
constexpr const char* SOUND_WIN = "winSound";

} // namespace

std::string QueruloBonus2::bankText(double value) {
    return NumberAnimation::TrunkTo2_0(value, value);
}

std::vector<std::string> QueruloBonus2::bonusSounds() const {
    return {SOUND_BG, SOUND_INTRO, SOUND_OUTRO, SOUND_SELECT, SOUND_WIN};
}

void QueruloBonus2::setLinksToObjects() {
    // The clips are looked up by name as children of the scene, so this has to run before onInit
    // takes them off it. From then on parts_ is how the later stages reach them.
    parts_ = {.start = scene().child<Clip>("popupBonusStart"),
              .background = scene().child<Clip>("background"),
              .intro = scene().child<Clip>("introContainer"),
              .elements = scene().child<Clip>("activeElementsContainer"),
              .outro = scene().child<Clip>("outroContainer"),
              .finish = scene().child<Clip>("popupBonusFinish")};
}

void QueruloBonus2::onInit() {
    showScene();
    currency_ = host().currency();
    setLinksToObjects();
    // Only the start pop-up shows at first.
    for (const Ref<Clip>& later : {parts_.finish, parts_.intro, parts_.elements, parts_.outro, parts_.background})
        scene().removeChild(*later);
    parts_.elements->child("buttons").setPointerEnabled(false);
    startPress_ = parts_.start->child("btnBonusGameStart").onPress(this, [this](const Event&) { startPressed(); });
    playMusic(SOUND_INTRO);
}

void QueruloBonus2::startPressed() {
    // Cancelled first, so that a second press during the fade cannot add the intro and start its
    // tween again.
    startPress_.cancel();
    stopMusic();
    playMusic(SOUND_BG, true);
    setInputEnabled(false);
    Clip& background = scene().addChild(parts_.background);
    background.setAlpha(0);
    Clip& intro = scene().addChild(parts_.intro);
    // The intro stands on its first frame until the background is opaque, and plays only from the
    // end of that tween. It is added after the background so as to lie above it.
    intro.gotoAndStop(1);
    tween(this, background, TIME_FADE).alpha(1).linear().then([this, &intro] {
        intro.play();
        intro.onLastFrame(this, [this] { onEndIntro(); });
    });
    // Fades out over the same 0.5 s in which the background fades in, so the pop-up leaves the
    // scene about when the intro starts to play.
    Clip& popup = *parts_.start;
    tween(this, popup, TIME_FADE).alpha(0).linear().then([this, &popup] { scene().removeChild(popup); });
}

void QueruloBonus2::onEndIntro() {
    Clip& intro = *parts_.intro;
    intro.stop();
    setInputEnabled(true);
    scene().removeChild(intro);
    // The buttons join the scene and get their listener only here, so no pick can come before the
    // intro is over.
    Clip& elements = scene().addChild(parts_.elements);
    pickPress_ = elements.child("buttons").onPress(this, [this](const Event& event) { pick(event); });
}

void QueruloBonus2::pick(const Event& event) {
    // The press may land on a part of the button's art.
    const DisplayObject& buttons = parts_.elements->child("buttons");
    // Climbs from the part that was hit to the direct child of the buttons container: a press on a
    // picture inside "btn3" ends at "btn3". A press that belongs to no such child climbs past the
    // root and ends as null.
    const DisplayObject* pressed = event.target;
    while (pressed != nullptr && pressed->parent() != &buttons)
        pressed = pressed->parent();
    if (pressed == nullptr || !pressed->name().starts_with(BUTTONS_NAME_SUFFIX))
        return;
    // Cancelled only once a real button is known, so a press that misses leaves the listener on
    // and the player can try again. From here on the pick is final.
    pickPress_.cancel();
    setInputEnabled(false);
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, SOUND_SELECT);
    // The number after the prefix is the choice that is sent: "btn3" gives 3.
    selectedElement = toInt(std::string_view(pressed->name()).substr(std::string_view(BUTTONS_NAME_SUFFIX).size()));
    host().GetBonusData(selectedElement, step, this, [this](const Value& answer) { onDataRecieve(answer); });
    // Raised after the request, which therefore carries the step as it was before the pick.
    ++step;
}

void QueruloBonus2::onDataRecieve(const Value& answer) {
    host().SoundPlayInGroup(CSoundsList::GROUP_HUD, SOUND_WIN);
    // A reply without a balance is marked by NOT_A_NUMBER and not by 0, which would read as a real
    // amount; a missing win does count as 0.
    balance = answer.numberAt("balance", NOT_A_NUMBER);
    winTotal = answer.numberAt("win", 0);
    scene().removeChild(*parts_.elements);
    Clip& outro = scene().addChild(parts_.outro);
    outro.gotoAndPlay(1);
    writeBanks(answer["data"]["level"]["result"]);
    outro.onLastFrame(this, [this] { onEndOutroContainer(); });
}

void QueruloBonus2::writeBanks(const Value& result) {
    Clip& outro = *parts_.outro;
    // The result may hold other members beside the banks, so an entry counts as a bank only if its
    // key starts with "id" and it has both fields. The rest of the key picks the text: "id3" is
    // written to "tfResults.TxtBank3".
    for (const auto& [key, bank] : result.members()) {
        if (!bank.has("selected") || !bank.has("value") || !key.starts_with("id"))
            continue;
        const std::string path = concat("tfResults.", TFS_NAME_SUFFIX, std::string_view(key).substr(2));
        if (bank["selected"].number() == 1)
            outro.child<TextField>(path).setTextColor(SELECTED_COLOR);
        bitmapText(outro, path).setText(currency_ + bankText(bank.numberAt("value", 0)));
    }
}

void QueruloBonus2::onEndOutroContainer() {
    Clip& outro = *parts_.outro;
    outro.stop();
    setInputEnabled(true);
    stopMusic();
    playMusic(SOUND_OUTRO);
    // The outro fades out while the finish pop-up fades in above it, both over 0.5 s.
    tween(this, outro, TIME_FADE).alpha(0).linear().then([this, &outro] { scene().removeChild(outro); });
    Clip& finish = scene().addChild(parts_.finish);
    BitmapTextField& text = bitmapText(finish, "tfWin");
    // Written at once, since the count starts only 0.5 s later and the text would show no amount
    // until then. The count then takes 2 s.
    text.setText(host().currency() + "0");
    auto& countUp = addPart<NumberAnimation>(text, TIME_WIN_TICKING, host().currency());
    host().RunInTime(this, DELAY_WIN_TICKING, [this, &countUp] { countUp.setValue(0, winTotal); });
    finish.setAlpha(0);
    tween(this, finish, TIME_FADE).alpha(1).linear();
    DisplayObject& button = finish.child("btnBonusGameFinish");
    // The button works from the start, even while the amount is still counting. Leaving early
    // costs nothing, because exitBonus submits winTotal and not the number on show.
    finishPress_ = button.onPress(this, [this, &button](const Event&) {
        button.setInputEnabled(false);
        exitBonus();
    });
}

void QueruloBonus2::exitBonus() {
    finishPress_.cancel();
    host().SubmitWinScoreEndExit(balance, winTotal, DELAY_EXIT);
}

} // namespace solvenna::engine
