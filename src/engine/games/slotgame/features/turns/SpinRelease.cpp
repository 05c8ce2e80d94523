/*
 * Lets a spin finish after a feature has held it back: one function deals with the big win that
 * was held, the other sets the spin's end going again.
 */
#include "engine/games/slotgame/features/turns/SpinRelease.h"

#include "engine/basecore/CModule.h"
#include "engine/core/CCasinoShared.h"
#include "engine/games/slotgame/controller/CSlotSoundsController.h"
#include "engine/games/slotgame/controller/SlotHudMessages.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"
#include "engine/games/slotgame/utils/Checker.h"
#include "engine/games/slotgame/win/CWinAnimationMessages.h"
#include "engine/shared/MessagesVO.h"

#include <utility>

namespace solvenna::engine::SpinRelease {

void reportHeldBigWin(CModule& feature) {
    // The flag is cleared as it is read, so a held win is reported once. The win is processed
    // before respins are checked; a respin only keeps the HUD from being disabled.
    if (std::exchange(shared().isCantStartBigWin, false) &&
        CSlotSoundsController::processBigWins(slotServer().GetJackpotWin() > 0) && !Checker::hasRespin())
        feature.SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
}

void resumeSpinEnd(CModule& feature) {
    const bool hasWinDisplay = feature.SendMessageExclude(CWinAnimationMessages::START_INIT) != 0;
    // END_SLOTS is left out only when a win display answered and the game is in autoplay or free
    // spins.
    if (!hasWinDisplay || !(shared().IsAutoStart || shared().IsFreeRotating))
        feature.SendMessageExclude(MessagesVO::END_SLOTS);
}

} // namespace solvenna::engine::SpinRelease
