/*
 * Holds back the end of a spin while a feature is busy, and sends it on afterwards. The hold lives
 * in held_, which answer reports, and in the shared isCantStartBigWin; set writes both, and
 * release clears both before it goes on.
 */
#include "engine/games/blocks/SpinEndHold.h"

#include "engine/core/CCasinoShared.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/controller/CSlotSoundsController.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"

namespace solvenna::engine {

void SpinEndHold::set(bool held) {
    shared().isCantStartBigWin = held_ = held;
}

// An empty result means that the message is not one of these questions, while 0 answers that
// nothing is held.
std::optional<int> SpinEndHold::answer(const Envelope& msg) const {
    if (msg.is(MessagesVO::IS_WIN_PAUSED))
        return held_ ? 1 : 0;
    if (msg.is(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE))
        return held_ ? CCollectFeaturePopupHandlerMessages::HOLD_FOR_ANIMATION : 0;
    return std::nullopt;
}

void SpinEndHold::release(bool inFreeSpinsToo) {
    held_ = false;
    // Big wins are processed only if the shared flag was still set, and it is cleared before they
    // start.
    if (std::exchange(shared().isCantStartBigWin, false) &&
        CSlotSoundsController::processBigWins(slotServer().GetJackpotWin() > 0))
        feature_.SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    resumeSpinEnd(feature_, inFreeSpinsToo);
}

void SpinEndHold::resumeSpinEnd(CModule& feature, bool inFreeSpinsToo) {
    // With a win display in auto spin, END_SLOTS is not sent from here; without a display it is.
    const bool hasWinDisplay = feature.SendMessageExclude(CWinAnimationMessages::START_INIT) != 0;
    // In auto spin it is the win display that gives the go signal. A feature that the first message removed sends
    // nothing more.
    if (!hasWinDisplay || !(shared().IsAutoStart || (inFreeSpinsToo && shared().IsFreeRotating)))
        feature.SendMessageExclude(MessagesVO::END_SLOTS);
}

} // namespace solvenna::engine
