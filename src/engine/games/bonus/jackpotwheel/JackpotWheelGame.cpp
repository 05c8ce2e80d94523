/*
 * Takes the wheel from its intro to the collected prize, as a chain in which the end of a tween or
 * of a clip's run starts the next step. A click, accepted once arm() has run, swings the wheel
 * back a little and then asks the server; the reply is stored, and launch() turns the wheel to its
 * sector. From then on stopSector_ decides what is shown, and a step back changes it before the
 * pop-up reads it. The virtual steps let a derived wheel change single links of the chain.
 */
#include "engine/games/bonus/jackpotwheel/JackpotWheelGame.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/components/WinTexts.h"
#include "engine/games/blocks/JackpotWinnerRecord.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/slot/messages/HideHudElementsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/text/BitmapTextField.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

constexpr std::string_view LABEL_INIT_WHEEL = "init_wheel";
constexpr std::string_view LABEL_PRESS_TO_START = "press_to_start";
constexpr std::string_view LABEL_GAME = "game";
constexpr std::string_view LABEL_WIN = "win";
constexpr std::string_view LABEL_WIN_POPUP = "win_popup";
constexpr std::string_view LABEL_JACKPOT_POPUP = "jackpot_popup";
constexpr std::string_view LABEL_JACKPOT_MAXI = "jackpot_maxi";
constexpr std::string_view LABEL_JACKPOT_MINI = "jackpot_mini";
constexpr Seconds FADE_IN_TIME = 0.3s;
constexpr std::string_view OPTIONAL_ART[] = {"mcInnerWheel", "mcArrow", "mcHitArea", "txtCoins", "txtBet"};
constexpr OptionalArt ART{OPTIONAL_ART};

bool holds(std::span<const int> sectors, int sector) {
    return std::ranges::find(sectors, sector) != sectors.end();
}

} // namespace

JackpotWheelGame::JackpotWheelGame(Clip& scene, const JackpotWheelRules& rules) : BonusGame(scene), rules_(rules) {}

JackpotWheelGame::~JackpotWheelGame() = default;

Clip& JackpotWheelGame::container() const {
    return scene().child<Clip>("mcWheelContainer");
}

Clip& JackpotWheelGame::wheel() const {
    return container().child<Clip>("mcWheel");
}

double JackpotWheelGame::bet() const {
    return serverInterface().GetCurrentBet();
}

bool JackpotWheelGame::isBigJackpot(int sector) const {
    return holds(rules_.bigJackpots, sector);
}

bool JackpotWheelGame::isFreeSpins(int sector) const {
    return holds(rules_.freeSpinSectors, sector);
}

// The index goes into the winner record and, plus one, serves as a frame number. A sector in
// neither list gives no value.
std::optional<int> JackpotWheelGame::jackpotOf(int sector) const {
    if (holds(rules_.smallJackpots, sector))
        return 0;
    if (isBigJackpot(sector))
        return 1;
    return std::nullopt;
}

void JackpotWheelGame::onInit() {
    onStart();
    showScene();
    Clip& holder = container();
    // Both labels are watched before the clip plays from frame 1, so that the wheel is set up on
    // the way and takes clicks only at the end.
    holder.onFrame(std::string(LABEL_INIT_WHEEL), this, [this] { setUpWheel(); });
    holder.playTo(std::string(LABEL_PRESS_TO_START), this, [this] { arm(); });
    holder.gotoAndPlay(1);
    if (shared().isMobile())
        host().sendMessageExclude(HideHudElementsMessages::BONUS_HIDE);
    playIntroSounds();
}

void JackpotWheelGame::playIntroSounds() {
    playMusic("bonus_intro");
}

void JackpotWheelGame::showFace(Clip& face) {
    // A bet of 10 shows the maxi face and a bet of 9 the mini one, by the same limit that decides
    // on the step back in onSpinEnd().
    face.gotoAndStop(std::string(bet() >= BET_FOR_BIG_JACKPOT ? LABEL_JACKPOT_MAXI : LABEL_JACKPOT_MINI));
    tween(this, face, FADE_IN_TIME).alpha(1).ease(Ease::ExpoOut);
}

double JackpotWheelGame::randomPart() {
    return runtime().random().unit();
}

void JackpotWheelGame::setUpWheel() {
    showFace(wheel());
    if (Clip* arrow = ART.find<Clip>(container(), "mcArrow")) {
        arrow->setInputEnabled(false);
        arrow->onLastFrame(this, [arrow] { arrow->stop(); });
    }
}

void JackpotWheelGame::arm() {
    Clip& face = wheel();
    if (DisplayObject* area = ART.find(face, "mcHitArea"))
        face.setHitArea(area);
    face.setClickable();
    face.setChildrenPointerEnabled(false);
    face.onClick(this, [this] { onClick(); });
    armed_ = true;
}

void JackpotWheelGame::onClick() {
    // Cleared at once, and the click handler with it, so that a second click or key press can't
    // send another request.
    armed_ = false;
    Clip& face = wheel();
    face.off(this);
    face.setClickable(false);
    container().gotoAndStop(std::string(LABEL_GAME));
    // The request waits until the backswing is over, so the spin that the reply starts doesn't cut
    // it short.
    tween(this, face, BACK_ROTATION_TIME).rotationBy(-BACK_ROTATION).ease(Ease::SineOut).then([this] {
        host().GetBonusData(0, step, this, [this](const Value& reply) { onReply(reply); });
    });
}

void JackpotWheelGame::onReply(const Value& reply) {
    win = reply.numberAt("win", 0);
    balance = reply.numberAt("balance", NOT_A_NUMBER);
    const Value data = reply["data"];
    if (const int spins = data["freespin"].integer(); spins != 0)
        freeSpins_ = spins;
    writeWinner(data);
    // The amounts after a jackpot win, when the reply brings them, are what its panel shows once the wheel is done:
    // the won jackpot's amount, emptied above, would otherwise show nothing until the next spin.
    const std::vector<double> amounts = reply["jvalue"].numbersAt(NOT_A_NUMBER);
    // Entries that are no numbers come as NaN and are skipped in place, so k remains the jackpot's
    // index.
    for (std::size_t k = 0; k < amounts.size(); ++k)
        if (!std::isnan(amounts[k]))
            serverInterface().setJackpotValue(k, amounts[k]);
    launch(data["position"].integer());
}

void JackpotWheelGame::writeWinner(const Value& data) {
    const std::string name = data["name"].exists() ? data["name"].text() : "";
    const std::string pic = data["pic"].exists() ? data["pic"].text() : "";
    if (name.empty() || pic.empty())
        return;
    // The sector is taken from the reply, since launch() has not yet set stopSector_.
    if (const std::optional<int> jackpot = jackpotOf(data["position"].integer()))
        JackpotWinnerRecord::write(serverInterface(), *jackpot, name, pic);
}

void JackpotWheelGame::launch(int stopSector) {
    stopSector_ = stopSector;
    Clip& face = wheel();
    killTweensOf(face);
    // The angle is absolute, so the 2 degrees of backswing don't shift the resting place. With
    // eight sectors, four full turns, sector 3 and a random part of 0.5, Renquish's rule gives
    // 1440 + 135 - 22.5 - 5 = 1547.5.
    const double angle = rules_.fullTurns * 360.0 + rules_.restingAngle(stopSector, sectorAngle(), randomPart());
    tween(this, face, rules_.spinTime)
        .rotation(angle)
        .ease(Ease::SineOut)
        .onStep([this] { onTurnStep(); })
        .then([this] { onSpinEnd(); });
    if (!rules_.spinSound.empty())
        playMusic(rules_.spinSound);
}

void JackpotWheelGame::onSpinEnd() {
    if (isBigJackpot(stopSector_) && bet() < BET_FOR_BIG_JACKPOT)
        return stepBack();
    playMusic(rules_.stopSound);
    // This tween changes no property: it is a timer between the stop and the result.
    tween(this, wheel(), RESULT_PAUSE).delay(STEP_BACK_DELAY).then([this] { showResult(); });
}

void JackpotWheelGame::stepBack() {
    // Sector 1 wraps to the last one. On eight sectors a stop on 5 becomes 4, which is even, so
    // the default isJackpotPopup() then picks the plain win pop-up.
    stopSector_ = stopSector_ > 1 ? stopSector_ - 1 : rules_.sectors;
    if (!rules_.stepBackSound.empty())
        playMusic(rules_.stepBackSound);
    Clip& face = wheel();
    tween(this, face, STEP_BACK_TIME)
        .rotationBy(-sectorAngle())
        .ease(Ease::ExpoOut)
        .delay(STEP_BACK_DELAY)
        .onStep([this] { onTurnStep(); })
        .then([this] {
            playMusic(rules_.stopSound);
            showResult();
        });
}

void JackpotWheelGame::showResult() {
    onResult();
    container().playTo(std::string(LABEL_WIN), this, [this] { openPopup(); });
}

void JackpotWheelGame::openPopup() {
    stopMusic();
    const bool jackpot = isJackpotPopup();
    const std::string_view label = jackpot ? LABEL_JACKPOT_POPUP : LABEL_WIN_POPUP;
    // A pop-up's frames run from its label to the same label with "_end" added, such as win_popup
    // to win_popup_end.
    container().playFromTo(std::string(label), concat(label, "_end"), this, {});
    showPrize();
    playMusic(jackpot ? rules_.jackpotPopupSound : rules_.popupSound);
    countWin();
    host().SetOnPressFunc(container().child("btnCollect"), 1, this, [this](int) { collect(); });
}

void JackpotWheelGame::showPrize() {
    // The small jackpot shows frame 1 and the big one frame 2; other sectors leave the clip alone.
    if (const std::optional<int> jackpot = jackpotOf(stopSector_))
        container().child<Clip>("mcJackpotType").gotoAndStop(*jackpot + 1);
}

void JackpotWheelGame::countWin() {
    const Container& value = container().child<Container>("mcJackpotWinValue");
    // Free spins are written as a plain number that doesn't count up, so popupWin_ stays empty and
    // update() has nothing to drive.
    if (isFreeSpins(stopSector_)) {
        bitmapText(value, "txtValue").setText(concat(freeSpins_));
        return;
    }
    popupWin_ = make<SimpleWinText>(make<BitmapTextField>(value.child<TextField>("txtValue")), IWinText::FULL_TYPE,
                                    POPUP_COUNT_FRAMES);
    popupWin_->scope().nestIn(*this);
    popupWin_->update(win);
}

void JackpotWheelGame::collect() {
    // Input stops before the submit, so that a second click can't send the win again.
    scene().setInputEnabled(false);
    host().SubmitWinScoreEndExit(balance, win, 0s);
    acknowledgeCollect();
}

void JackpotWheelGame::acknowledgeCollect() {
    if (shared().isMobile())
        host().sendMessageExclude(HideHudElementsMessages::BONUS_SHOW);
    host().SoundPlayInGroup(CSoundsList::GROUP_COLLECT, "ButtonClick");
}

void JackpotWheelGame::update() {
    if (popupWin_)
        popupWin_->Update();
}

} // namespace solvenna::engine
