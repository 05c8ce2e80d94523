// The base of features that hold the end of a spin to show a collected win. It owns at most one such pop-up.
//
//     int ProcessMessage(const Envelope& msg) override {
//         if (msg.is(UPDATE_AND_CHECK_PAUSE) && isFull()) { // may be asked more than once a spin
//             showPopup();
//             _popup->GetPopupSprite().child<TextField>("txtWin").setText(prize());
//             return HOLD_FOR_PLAYER;
//         }
//         if (msg.is(CCollectedPopup::POPUP_COLLECTED_PRESSED)) {
//             remove();
//             SendMessageExclude(SlotHudMessages::RESTORE_STATE);
//         }
//         return CCollectFeaturePopupHandler::ProcessMessage(msg);
//     }
#pragma once

#include "engine/games/blocks/CCollectedPopup.h"
#include "engine/slot/controller/CSlotBaseController.h"
#include "engine/slot/messages/FeatureMessages.h"

namespace solvenna::engine {

class CCollectFeaturePopupHandler : public CSlotBaseController, public CCollectFeaturePopupHandlerMessages {
public:
    /// Takes DESTROY only. The three queries are the feature's to answer.
    int ProcessMessage(const Envelope& msg) override;

    /// Takes the pop-up away, if there is one. The feature itself stays.
    virtual void remove();
    /// For the feature's own art and for the pop-up of the moment.
    void enableMouse(bool enabled);

protected:
    friend class FreeSpinStartPopup;

    /// Makes the pop-up, clears the wins off the reels and plays the fanfare, unless there is a pop-up already.
    void addWinPopup(bool isVisible = true, bool useAlternative = false);
    /// Makes it, or reveals as it is the one that was made hidden.
    void showPopup(bool useAlternative = false);

    bool _isWinPopup = false;
    /// Empty while there is none.
    Ref<CCollectedPopup> _popup;
};

} // namespace solvenna::engine
