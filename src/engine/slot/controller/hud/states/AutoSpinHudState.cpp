/*
 * Runs one spin after another: startSpin sends a spin or a respin, and onSpinEnd calls it again
 * unless a win, a bonus or a pop-up has to come first. Stopping does not leave the state at once.
 * It only writes the target into stateToTransit_, and the next startSpin goes there instead of
 * spinning, so a running spin is played out. A lock holds back new spins until the unlock, while
 * the remaining count is kept by the game server.
 */
#include "engine/slot/controller/hud/states/AutoSpinHudState.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/complexani/CParamsAniContainer.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/slot/controller/SlotStatsController.h"
#include "engine/slot/controller/hud/Stake.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/utils/Generator.h"

namespace solvenna::engine {

namespace {

constexpr double BACKGROUND_VOLUME = 0.5;

} // namespace

void AutoSpinHudState::onEnter() {
    // A count of 0 or less on entry is taken as a run without end.
    if (slotServer().GetAutoStart() <= 0)
        slotServer().SetAutoStart(ENDLESS_AUTO_SPINS);
    if (shared().isMobile())
        LobbyDataSender::from(hud(), &LobbyDataSender::sendDisableBuyBtn, true);
    sounds().StopGroup(CSoundsList::GROUP_BG);
    sounds().SetGroupVolume(CSoundsList::GROUP_AUTOSPIN_BG, BACKGROUND_VOLUME);
    sounds().PlayInGroup(CSoundsList::GROUP_AUTOSPIN_BG, CSoundsList::AUTOSPIN_BG, true);
    send(SelectSymbolsFeatureMessages::DISABLE);
    shared().IsAutoStart = true;
    stats().updateTxt();
    stats().setAutoSpinCounterState(true);
    setUpButtons();
    // Comes last, so that a count of 1, which calls stop() at once, finds the buttons set up and
    // can disable them.
    startSpin();
}

void AutoSpinHudState::setUpButtons() {
    if (shared().isMobile()) {
        buttons().show({BUTTON_STOP});
        buttons().enable({BUTTON_STOP});
    } else {
        buttons().hide({BUTTON_STOP});
    }
    buttons().hide({BUTTON_AUTOSPIN});
    buttons().show({BUTTON_MAX_LINES, BUTTON_AUTOSTOP});
    buttons().enable({BUTTON_AUTOSTOP, TOGGLE_AUTOSPINS});
    buttons().disable({BUTTON_PAYTABLE, BUTTON_LINES_INC, BUTTON_LINES_DEC, BUTTON_LINES_LOOPED, BUTTON_BET_DEC,
                       BUTTON_BET_INC, BUTTON_BET_LOOPED, BUTTON_COLOR});
}

void AutoSpinHudState::onExit() {
    shared().IsAutoStart = false;
    buttons().disableAll();
    buttons().switchOff({TOGGLE_AUTOSPINS});
    stats().hideAutoSpinCounter();
    sounds().StopGroup(CSoundsList::GROUP_AUTOSPIN_BG);
    // In a bonus game the buy button is left disabled here.
    if (shared().isMobile() && !Checker::isBonusGame())
        LobbyDataSender::from(hud(), &LobbyDataSender::sendDisableBuyBtn, false);
}

void AutoSpinHudState::onClickHandler(int id, bool on) {
    if (id == TOGGLE_TURBO) {
        setTurbo(on);
    } else if (id == TOGGLE_AUTOSPINS || id == BUTTON_AUTOSTOP || id == BUTTON_STOP) {
        if (id == TOGGLE_AUTOSPINS)
            buttons().disable({TOGGLE_AUTOSPINS});
        stop();
        // Without coins no spin is running whose end would carry out the stop, so startSpin is
        // called here to leave the state.
        if (outOfCoins_)
            startSpin();
    }
}

void AutoSpinHudState::startSpin() {
    // Looked at before the pause, so an open lobby window does not hold back the exit.
    if (!stateToTransit_.empty()) {
        hud().changeTo(stateToTransit_);
        return;
    }
    if (paused_ || shared().IsRotating)
        return;
    // A respin goes ahead whatever the balance is.
    outOfCoins_ = !Checker::hasRespin() && !Stake::isAffordable();
    if (outOfCoins_) {
        buttons().switchOff({TOGGLE_AUTOSPINS});
        LobbyDataSender::from(hud(), &LobbyDataSender::sendUpRunOutCoins);
        return;
    }
    if (Checker::hasRespin()) {
        send(RespinFeatureMessages::PREPARE);
        send(RespinFeatureMessages::START);
    } else {
        spinOnce();
    }
    stats().updateTxt();
}

void AutoSpinHudState::spinOnce() {
    slotServer().SetAutoStart(slotServer().GetAutoStart() - 1);
    // A count of 1 has become 0 here: the exit is arranged before the last spin is sent, and
    // carried out after it.
    if (slotServer().GetAutoStart() == 0)
        stop();
    setStateAnimations(CParamsAniContainer::REELS);
    requestSpin();
    play(CSoundsList::AUTO_SPIN);
}

/// The spin that is running is played out.
void AutoSpinHudState::stop() {
    playOrClick(CSoundsList::BUTTON_AUTO_STOP);
    buttons().disable({BUTTON_AUTOSTOP});
    stats().setAutoSpinCounterState(false);
    stateToTransit_ = SlotHudMessages::STATE_REGULAR_SPIN;
    if (shared().isMobile())
        buttons().hide({BUTTON_STOP});
}

void AutoSpinHudState::onSpinEnd() {
    if (pausesAtSpinEnd())
        return;
    if (const BonusGameVO* bonus = Generator::generateBonusGame()) {
        interruptFor(*bonus);
        return;
    }
    // A pending stop keeps the button disabled.
    if (stateToTransit_.empty())
        buttons().enable({BUTTON_AUTOSTOP});
    // After a win it is the win display that gives the go signal.
    if (!Checker::isWin())
        startSpin();
}

void AutoSpinHudState::interruptFor(const BonusGameVO& bonus) {
    buttons().disable({BUTTON_AUTOSTOP});
    if (bonus.Type == BonusGameTypes::FREESPIN) {
        retireToggle();
        hud().changeTo(SlotHudMessages::STATE_POPUP_PRESPIN);
    } else if (bonus.Type == BonusGameTypes::ALT_FREESPINS) {
        hud().changeTo(SlotHudMessages::STATE_DISABLED);
    } else if (bonus.isAnyOf({BonusGameTypes::RESPIN, BonusGameTypes::RESPIN_FIXED})) {
        // A respin does not leave this state by itself: startSpin goes on from here, or leaves if
        // a stop is pending.
        sounds().StopGroup(CSoundsList::GROUP_AUTOSPIN_BG);
        retireToggle();
        startSpin();
    } else {
        startBonus();
    }
}

void AutoSpinHudState::retireToggle() {
    buttons().switchOff({TOGGLE_AUTOSPINS});
    buttons().disable({TOGGLE_AUTOSPINS});
}

void AutoSpinHudState::startBonus() {
    buttons().disable({TOGGLE_TURBO});
    buttons().switchOff({TOGGLE_AUTOSPINS});
    send(SlotControllerMessages::START_BONUS);
    hud().changeTo(SlotHudMessages::STATE_DISABLED);
}

void AutoSpinHudState::unlock() {
    paused_ = false;
    // A bonus game without a respin is not spun over; startSpin itself turns back if the reels
    // still turn.
    if (!Checker::isBonusGame() || Checker::hasRespin())
        startSpin();
}

} // namespace solvenna::engine
