/*
 * Brings up the free-spin pop-up by way of START_BONUS and answers only to spin and turbo until
 * the player begins. No spin is requested here: the press merely changes to the free-spin state.
 */
#include "engine/slot/controller/hud/states/PopupPrespinHudState.h"

#include "engine/core/CCasinoShared.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotControllerMessages.h"

namespace solvenna::engine {

void PopupPrespinHudState::onEnter() {
    listenToSpaceKey();
    buttons().hide({BUTTON_STOP, BUTTON_AUTOSTOP});
    buttons().show({BUTTON_PAYTABLE, BUTTON_SPIN, BUTTON_MAX_LINES, BUTTON_AUTOSPIN});
    buttons().enable({BUTTON_SPIN});
    send(SelectSymbolsFeatureMessages::HIDE);
    // Sent last, so that whatever it sets off finds the buttons already laid out.
    send(SlotControllerMessages::START_BONUS);
}

void PopupPrespinHudState::onClickHandler(int id, bool on) {
    // A phone's HUD may do without a spin button, since its reels are one.
    if (shared().isMobile() ? isBlocked(id) : !buttons().isUsable(id))
        return;
    if (id == BUTTON_SPIN) {
        hud().changeTo(SlotHudMessages::STATE_FREESPIN);
    } else if (id == TOGGLE_TURBO) {
        setTurbo(on);
        playClick();
    }
}

void PopupPrespinHudState::reelClick() {
    if (!hud().isSpaceKeyLocked())
        onClickHandler(BUTTON_SPIN, false);
}

} // namespace solvenna::engine
