/*
 * Tells from the slot server's state whether a run is being resumed (a lastStep of 2 is, 1 is not)
 * and writes a new run's length into the shared free-spin state.
 */
#include "engine/games/slotgame/features/base/RunStart.h"

#include "engine/games/slotgame/freerotation/CExtraFreeRotationMessages.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"

namespace solvenna::engine::RunStart {

bool isResumed() {
    return slotServer().lastStep > 1;
}

Value restoreRecord() {
    return slotServer().LastSpin["bonus"]["restore"];
}

void grantFreeSpins(int count) {
    FreeSpinState& run = CExtraFreeRotationMessages::state();
    run.FreeSpinNumber = count;
    run.FreeSpinsFromBonus = true;
}

} // namespace solvenna::engine::RunStart
