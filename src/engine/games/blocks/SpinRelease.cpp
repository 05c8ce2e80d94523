/*
 * Lets a held spin go on by messages sent in the feature's name. The two functions share no state
 * beyond the flags in shared(), and neither calls the other.
 */
#include "engine/games/blocks/SpinRelease.h"

#include "engine/basecore/CModule.h"
#include "engine/core/CCasinoShared.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/controller/CSlotSoundsController.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"

#include <utility>

namespace solvenna::engine::SpinRelease {

void reportHeldBigWin(CModule& feature) {
    // The exchange clears the flag as it reads it, so a repeated call does nothing until the flag
    // is set again. processBigWins runs only if the flag was set.
    if (std::exchange(shared().isCantStartBigWin, false) &&
        CSlotSoundsController::processBigWins(slotServer().GetJackpotWin() > 0) && !Checker::hasRespin())
        feature.SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
}

void resumeSpinEnd(CModule& feature) {
    const bool hasWinDisplay = feature.SendMessageExclude(CWinAnimationMessages::START_INIT) != 0;
    // An answer of 1 to START_INIT in auto play sends no END_SLOTS; the same answer in a spin by
    // hand does, and so does 0 in either.
    if (!hasWinDisplay || !(shared().IsAutoStart || shared().IsFreeRotating))
        feature.SendMessageExclude(MessagesVO::END_SLOTS);
}

} // namespace solvenna::engine::SpinRelease
