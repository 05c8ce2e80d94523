/*
 * Keeps at most one collect pop-up for a feature, tracked by a flag and a reference. addWinPopup
 * makes it, shown or hidden; showPopup reveals the one that exists or has addWinPopup make it;
 * remove clears both members, after which a new one can be made.
 */
#include "engine/games/blocks/CCollectFeaturePopupHandler.h"
#include "platform/core/OwnedCallback.h"

#include "engine/core/CCasinoSounds.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"

namespace solvenna::engine {

int CCollectFeaturePopupHandler::ProcessMessage(const Envelope& msg) {
    if (msg.is(DESTROY))
        RemoveSelf();
    return msg.is(DESTROY);
}

void CCollectFeaturePopupHandler::remove() {
    // The member is emptied before the pop-up is removed, so code that runs during the removal
    // already finds none, and a second call does nothing.
    if (const Ref<CCollectedPopup> popup = std::exchange(_popup, {})) {
        _isWinPopup = false;
        popup->RemoveSelf();
    }
}

void CCollectFeaturePopupHandler::enableMouse(bool enabled) {
    setInputEnabled(enabled);
    if (_popup)
        _popup->setInputEnabled(enabled);
}

void CCollectFeaturePopupHandler::addWinPopup(bool isVisible, bool useAlternative) {
    // Each step is the feature's own, so that one which has gone, before the call or within it, makes no pop-up,
    // starts none and plays no fanfare.
    carryOn(this, [&] {
        // Raised before anything is made, so that a call arriving from within the steps below
        // returns here.
        if (std::exchange(_isWinPopup, true))
            return;
        const auto popup = make<CCollectedPopup>(useAlternative);
        _popup = popup;
        popup->setVisible(isVisible);
        AddOwned(popup);
        if (isVisible)
            carryOn(this, [&] { popup->startPlay(); });
        SendMessageExclude(CWinAnimationMessages::DESTROY);
        SendMessageExclude(CLinesMessages::HIDE_LINES);
        carryOn(this, [] { sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, CSoundsList::WILD_REEL_COLLECTED); });
    });
}

void CCollectFeaturePopupHandler::showPopup(bool useAlternative) {
    // The alternative form counts only when the pop-up is made here; an existing one keeps its
    // form.
    if (_popup)
        _popup->setVisible(true);
    else
        addWinPopup(true, useAlternative);
}

} // namespace solvenna::engine
