// Wezzlin's sticky wilds, which the server reports under any id from 14 up. The held cells show wilds after the run.
#pragma once

#include "engine/games/features/sticky/StickyWildsFeature.h"

namespace solvenna::engine {

class WezzlinStickyWildsFeature final : public StickyWildsFeature {
public:
    static constexpr StickyWildsRules RULES{
        .bonusId = "2",
        .stickyFrom = 14,
        .mask = "StickySymbolsMask",
        .inWins = StickyWildsRules::InWins::WildWithNewCells,
        .stopSound = StickyWildsRules::SOUND_FEATURE_TO_WILD,
    };

    explicit WezzlinStickyWildsFeature(const FeatureContext& context) : StickyWildsFeature(RULES, context) {}

private:
    int endSymbol() const override { return RULES.wild; }
};

} // namespace solvenna::engine
