// The sticky wilds of the second of Skedwyn's four kinds of free spins.
#pragma once

#include "engine/games/features/sticky/StickyWildsFeature.h"

namespace solvenna::engine {

class SkedwynStickyWildsFeature final : public StickyWildsFeature {
public:
    static constexpr StickyWildsRules RULES{
        .bonusId = "6",
        .wild = 5,
        .sticky = 16,
        .layer = StickyWildsRules::Layer::ExtraAniLayer,
        .mask = "StickySymbolsMask",
        .soundsOnce = true,
    };

    explicit SkedwynStickyWildsFeature(const FeatureContext& context) : StickyWildsFeature(RULES, context) {}
};

} // namespace solvenna::engine
