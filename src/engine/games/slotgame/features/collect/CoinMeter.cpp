/*
 * Holds play back while a win waits in the meter, opens the pop-up when play asks to go on, and
 * pays out when the player presses it. Messages that it does not handle itself go on to
 * CollectMeter.
 */
#include "engine/games/slotgame/features/collect/CoinMeter.h"

#include "engine/core/CCasinoShared.h"
#include "engine/games/slotgame/controller/SlotHudMessages.h"
#include "engine/shared/MessagesVO.h"

namespace solvenna::engine {

int CoinMeter::ProcessMessage(const Envelope& msg) {
    if (msg.is(UPDATE_AND_CHECK_PAUSE))
        return holdPlay();
    if (msg.is(IS_COLLECTED))
        return holdsWin();
    if (msg.is(IS_POPUP_VISIBLE))
        return _isWinPopup;

    if (msg.is(MessagesVO::GOT_SPIN)) {
        if (!shared().IsFreeRotating)
            read();
    } else if (msg.is(CCollectedPopup::POPUP_COLLECTED_PRESSED)) {
        payOut();
    } else {
        return CollectMeter::ProcessMessage(msg);
    }
    return 1;
}

int CoinMeter::holdPlay() {
    if (!holdsWin())
        return 0;
    // While the pop-up is open, a further question only repeats the hold.
    if (!_isWinPopup) {
        showPopup();
        fillPopup(_popup->GetPopupSprite());
    }
    return HOLD_FOR_PLAYER;
}

void CoinMeter::payOut() {
    // The press arrives as a message, so one that comes while this meter has no pop-up open must
    // not empty it.
    if (!_isWinPopup)
        return;
    // First, because the HUD and the win texts ask again whether a win is held.
    empty();
    remove();
    SendMessageExclude(SlotStatsMessages::COLLECT_WININGS);
    SendMessageExclude(SlotHudMessages::RESTORE_STATE);
    SendMessageExclude(MessagesVO::UPDATE_HUD_BALANCE);
}

} // namespace solvenna::engine
