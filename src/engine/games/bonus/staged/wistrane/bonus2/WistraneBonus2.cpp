/*
 * Takes the bonus from its first request to the start of the free spins. The first reply builds
 * the board during the intro; later ones go straight to it. The board asks for rolls and gives
 * back control through the hooks set in onInitContainer(), and proceedNextStep() then allows
 * another roll or, when finishBonus is 1, starts the free spins after a delay. These steps share
 * reply_, the latest answer.
 */
#include "engine/games/bonus/staged/wistrane/bonus2/WistraneBonus2.h"

#include "engine/games/bonus/staged/wistrane/bonus2/WistraneSounds.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/tween/Tween.h"

#include <cmath>

namespace solvenna::engine {
namespace {

using wistrane2::SoundsVO;

constexpr Seconds DELAY_BEFORE_FS = 2s;
constexpr int ROLL_REQUEST = 1;

} // namespace

std::vector<std::string> WistraneBonus2::bonusSounds() const {
    return SoundsVO::SOUNDS();
}

void WistraneBonus2::initBase() {
    scene().child("mcPopup").setVisible(false);
    showScene();
}

void WistraneBonus2::onInit() {
    initBase();
    scene().gotoAndStop("stop");
    sendRequest();
}

void WistraneBonus2::sendRequest() {
    // Input stays off from here until the intro ends or proceedNextStep() allows another roll, so
    // clicks can't send a second request meanwhile.
    scene().setInputEnabled(false);
    host().GetBonusData(ROLL_REQUEST, step, this, [this](const Value& reply) { responseRecieved(reply); });
}

void WistraneBonus2::responseRecieved(const Value& reply) {
    reply_ = reply;
    // The counter moves on once per reply, so the next request carries a new step number.
    ++step;
    if (board_)
        return board_->gotResponse(reply);
    playMusicThenLoop(SoundsVO::SOUND_INTRO, std::string(SoundsVO::SOUND_BG));
    playIntroAndBuild();
}

void WistraneBonus2::playIntroAndBuild() {
    playIntro(
        scene(), {.start = "intro", .setUp = "init", .stop = "end"}, [this] { onInitContainer(); },
        [this] {
            board_->showed();
            scene().setInputEnabled(true);
        });
}

void WistraneBonus2::onInitContainer() {
    board_ =
        make<wistrane2::BonusContainer>(scene(), reply_, [this](std::string_view name) { return host().getRes(name); });
    board_->scope().nestIn(*this);
    board_->init();
    board_->sendRequest = {this, [this](int) { sendRequest(); }};
    board_->proceed = {this, [this] { proceedNextStep(); }};
    board_->playSound = {this, [this](std::string_view name, bool looped) {
                             if (name.empty())
                                 stopEffects();
                             else
                                 playEffect(name, looped);
                         }};
}

void WistraneBonus2::proceedNextStep() {
    const Value data = reply_["data"];
    if (data["finishBonus"].integer() == 1) {
        win = data.numberAt("currentWin", 0);
        balance = reply_.numberAt("balance", NOT_A_NUMBER);
        return void(delayedCall(this, DELAY_BEFORE_FS, [this] { startFreespins(); }));
    }
    scene().setInputEnabled(true);
    board_->readyForNextStep();
}

void WistraneBonus2::startFreespins() {
    const Value data = reply_["data"];
    // A win that is not a number counts as 0, and with 0 no winnings message is sent.
    const double coins = std::isnan(win) ? 0 : win;
    CExtraFreeRotationMessages::state().FreeSpinMultiplier = data["spinsMultiplier"].integer();
    serverInterface().SetWin(coins);
    host().RunFreeRotation(0s, /*startSpin=*/false, data["spins"].integer(), /*fromBonus=*/true, /*preSpin=*/false);
    CExtraFreeRotationMessages::state().TotalWin = coins;
    if (coins > 0)
        host().sendMessageExclude(SlotStatsMessages::SHOW_WININGS);
    host().RemoveSelf();
}

void WistraneBonus2::Restore(const Value& document) {
    reply_ = document["bonus"]["restore"];
    initBase();
    scene().gotoAndStop("end");
    // Requests go on from the server's last step rather than from the start.
    step = serverInterface().lastStep;
    onInitContainer();
    // Needs onInitContainer() first, which creates the stars and the die that restore() sets.
    board_->restore(reply_);
    playMusic(SoundsVO::SOUND_BG, true);
}

} // namespace solvenna::engine
