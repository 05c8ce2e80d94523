// Wezzlin's sticky wilds, which the server reports under any id from 14 up.
#pragma once

#include "engine/games/slotgame/features/sticky/StickyWildsFeature.h"

namespace solvenna::engine {

class WezzlinStickyWildsFeature final : public StickyWildsFeature {
public:
    static constexpr StickyWildsRules RULES{
        .bonusId = "2",
        .stickyFrom = 14,
        .endsAsWild = true,
        .mask = "StickySymbolsMask",
        .inWins = StickyWildsRules::InWins::WildWithNewCells,
        .stopSound = StickyWildsRules::SOUND_FEATURE_TO_WILD,
    };

    explicit WezzlinStickyWildsFeature(const FeatureContext& context) : StickyWildsFeature(RULES, context) {}
};

} // namespace solvenna::engine
