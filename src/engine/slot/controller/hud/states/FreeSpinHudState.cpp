/*
 * Runs the free spins: startSpin sends a respin if one is due, else asks for the next free spin,
 * and onSpinEnd calls it again when no pop-up or win holds it up.
 */
#include "engine/slot/controller/hud/states/FreeSpinHudState.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/slot/controller/SlotStatsController.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/utils/Checker.h"

namespace solvenna::engine {

void FreeSpinHudState::onEnter() {
    if (shared().isMobile())
        LobbyDataSender::from(hud(), &LobbyDataSender::sendDisableBuyBtn, true);
    send(SelectSymbolsFeatureMessages::HIDE);
    send(CExtraFreeRotationMessages::UNPAUSE);
    // The run starts without turbo, and the toggle is set to match.
    setTurbo(false);
    buttons().switchOff({TOGGLE_TURBO});
    buttons().enable({TOGGLE_TURBO});
    startSpin();
}

void FreeSpinHudState::onClickHandler(int id, bool on) {
    if (isBlocked(id))
        return;
    if (id == TOGGLE_TURBO)
        setTurbo(on);
    playClick();
}

void FreeSpinHudState::onSpinEnd() {
    // Lets the next respin start; until a spin ends, startSpin sends a respin only once.
    respinStarted_ = false;
    if (send(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE) == 0 && !Checker::isWin())
        startSpin();
}

void FreeSpinHudState::startSpin() {
    if (paused_)
        return;
    // A second call before the spin's end finds the flag set and falls through to READY_TO_SPIN;
    // without a respin the flag is left alone.
    if (Checker::hasRespin() && !std::exchange(respinStarted_, true)) {
        send(RespinFeatureMessages::PREPARE);
        send(RespinFeatureMessages::START, &CExtraFreeRotationMessages::PARSE_SPIN);
    } else if (send(CExtraFreeRotationMessages::READY_TO_SPIN) == 0) {
        hud().changeTo(SlotHudMessages::STATE_POPUP_PRESPIN);
    } else {
        stats().updateTxt();
    }
}

void FreeSpinHudState::reelClick() {
    // A tap counts only while the spin button could be pressed.
    if (buttons().isUsable(BUTTON_SPIN))
        startSpin();
}

void FreeSpinHudState::unlock() {
    paused_ = false;
    // A spin that turns starts what follows at its end: its reply may already hold a respin, which would go out under
    // it with a step that the run has taken.
    if (CExtraFreeRotationMessages::state().FreeSpinNumber > 0 && !shared().IsRotating)
        startSpin();
}

} // namespace solvenna::engine
