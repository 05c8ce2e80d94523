/*
 * Reads from the slot server how a bonus stands, and writes a granted number of spins into the
 * shared free-spin state.
 */
#include "engine/games/blocks/RunStart.h"

#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"

namespace solvenna::engine::RunStart {

bool isResumed() {
    // Step 1 still counts as a fresh start.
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
