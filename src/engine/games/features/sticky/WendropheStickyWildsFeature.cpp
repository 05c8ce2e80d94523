/*
 * Starts the run from the server's bonus id as soon as the game opens, and ignores later starts
 * while that run is active.
 */
#include "engine/games/features/sticky/WendropheStickyWildsFeature.h"

#include "engine/slot/server/CSlotGameServerInterface.h"

namespace solvenna::engine {

void WendropheStickyWildsFeature::init() {
    StickyWildsFeature::init();
    startRun(slotServer().GetBonusId());
}

void WendropheStickyWildsFeature::startRun(const std::string& bonusId) {
    if (!isActive())
        StickyWildsFeature::startRun(bonusId);
}

} // namespace solvenna::engine
