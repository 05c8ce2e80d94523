// The games whose wilds walk across the reels, each a row of `MovingWildsRules`.
#pragma once

#include "engine/games/features/movingwild/MovingWildsFeature.h"

namespace solvenna::engine {

/// Only in the free spins of two variants: wild 16 walking left, wild 17 walking right.
class QuorlashMovingWildsFeature final : public MovingWildsFeature {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "QuorlashMovingWildsFeature";
    static constexpr MovingWildsRules::Variant WILD_SYMBOL_IDS[] = {{3, 16, -1}, {4, 17, +1}};
    static constexpr MovingWildsRules RULES{.variants = WILD_SYMBOL_IDS};

    explicit QuorlashMovingWildsFeature(const FeatureContext& context) : MovingWildsFeature(RULES, context) {}
};

/// In every spin, wild 1 walking right in the base game and left in free spins.
class TindlewopMovingWildsFeature final : public MovingWildsFeature {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "TindlewopMovingWildsFeature";
    static constexpr int WILD_SYMBOL_ID = 1;
    static constexpr MovingWildsRules RULES{.wildSymbol = WILD_SYMBOL_ID};

    explicit TindlewopMovingWildsFeature(const FeatureContext& context) : MovingWildsFeature(RULES, context) {}
};

/// As Tindlewop's, and a figure covers its reel: none lands beside it, and no win is shown under it.
class ZallowynMovingWildsFeature final : public MovingWildsFeature {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "ZallowynMovingWildsFeature";
    static constexpr int WILD_SYMBOL_ID = 1;
    static constexpr MovingWildsRules RULES{.wildSymbol = WILD_SYMBOL_ID, .keepsReelsUnderFigures = true};

    explicit ZallowynMovingWildsFeature(const FeatureContext& context) : MovingWildsFeature(RULES, context) {}
};

} // namespace solvenna::engine
