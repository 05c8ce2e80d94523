/*
 * Starts the sticky-wilds run during init, with the bonus id that the server interface holds.
 */
#include "engine/games/slotgame/features/wendrophe/WendropheStickyWildsFeature.h"

#include "engine/games/slotgame/server/CSlotGameServerInterface.h"

namespace solvenna::engine {

void WendropheStickyWildsFeature::init() {
    StickyWildsFeature::init();
    startRun(slotServer().GetBonusId());
}

void WendropheStickyWildsFeature::startRun(const std::string& bonusId) {
    // While a run is active, a further start is ignored.
    if (!isActive())
        StickyWildsFeature::startRun(bonusId);
}

} // namespace solvenna::engine
