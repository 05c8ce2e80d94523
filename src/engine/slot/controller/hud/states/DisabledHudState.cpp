/*
 * Lets only the paytable and turbo buttons act, and at a spin's end hands over to the pre-spin
 * pop-up for free spins or starts any other bonus.
 */
#include "engine/slot/controller/hud/states/DisabledHudState.h"

#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/utils/Generator.h"

namespace solvenna::engine {

void DisabledHudState::onEnter() {
    buttons().hide({BUTTON_STOP, BUTTON_AUTOSTOP});
    buttons().show({BUTTON_SPIN, BUTTON_MAX_LINES, BUTTON_AUTOSPIN});
}

void DisabledHudState::onClickHandler(int id, bool on) {
    if (isBlocked(id))
        return;
    // The paytable button only closes an open page here; it never opens one.
    if (id == BUTTON_PAYTABLE && hud().SendMessageToAll(CTablePageMessages::IS_LIVE) == 1) {
        hud().SendMessageToAll(CTablePageMessages::CLOSE);
    } else if (id == TOGGLE_TURBO) {
        setTurbo(on);
        playClick();
    }
}

void DisabledHudState::onSpinEnd() {
    if (pausesAtSpinEnd())
        return;
    const BonusGameVO* bonus = Generator::generateBonusGame();
    if (bonus && bonus->Type == BonusGameTypes::FREESPIN)
        hud().changeTo(SlotHudMessages::STATE_POPUP_PRESPIN);
    else if (bonus)
        startBonus();
}

void DisabledHudState::startBonus() {
    // Comes before the message, so what the start of the bonus sets off meets the HUD already
    // disabled.
    hud().changeTo(SlotHudMessages::STATE_DISABLED);
    send(SlotControllerMessages::START_BONUS);
}

} // namespace solvenna::engine
