// The two meters whose full state gives free spins with wild reels, each a row of `WildReelMeterRules`.
#pragma once

#include "engine/games/features/collect/wildmeters/WildReelMeter.h"

namespace solvenna::engine {

/// Rises at the end of a base spin; the third reel is wild.
class CollectWheelFortuneFeature final : public WildReelMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectWheelFortuneFeature";
    static constexpr int WILD_REELS[] = {2};
    static constexpr WildReelMeterRules RULES{.clipName = FEATURE_CLASS_NAME, .wildReels = WILD_REELS};

    explicit CollectWheelFortuneFeature(const FeatureContext& context) : WildReelMeter(RULES, context) {}
};

/// Rises when the shooter on the first reel hits the target on the fifth; the second and fourth reels are wild.
class CollectNauvrelFeature final : public WildReelMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectNauvrelFeature";
    static constexpr int WILD_REELS[] = {1, 3};
    static constexpr WildReelMeterRules RULES{
        .clipName = FEATURE_CLASS_NAME, .wildReels = WILD_REELS, .shoots = true, .flashesOncePerSpin = true};

    explicit CollectNauvrelFeature(const FeatureContext& context) : WildReelMeter(RULES, context) {}
};

} // namespace solvenna::engine
