#include "engine/games/slotgame/features/wendrophe/WendropheStickyWildsFeature.h"

#include "engine/games/slotgame/features/sprocklin/SprocklinStickyWildsFeature.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"

namespace solvenna::engine {

namespace {

constexpr StickyWildsRules RULES = [] {
    StickyWildsRules rules = SprocklinStickyWildsFeature::RULES;
    rules.bonusId = "4";
    rules.higherIdsAreSticky = false;
    return rules;
}();

} // namespace

WendropheStickyWildsFeature::WendropheStickyWildsFeature(const FeatureContext& context)
    : StickyWildsFeature(RULES, context) {}

void WendropheStickyWildsFeature::init() {
    StickyWildsFeature::init();
    startRun(slotServer().GetBonusId());
}

void WendropheStickyWildsFeature::startRun(const std::string& bonusId) {
    if (!isActive())
        StickyWildsFeature::startRun(bonusId);
}

} // namespace solvenna::engine
