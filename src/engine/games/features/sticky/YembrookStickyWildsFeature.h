// Yembrook's sticky wilds, and a background for each of its kinds of free spins. Its bonus is a choice of three runs.
#pragma once

#include "engine/games/features/sticky/StickyWildsFeature.h"

namespace solvenna::engine {

class YembrookStickyWildsFeature final : public StickyWildsFeature {
public:
    static constexpr std::string_view MC_FEATURE_BACKGROUND_PREFIX = "featureBackground";
    static constexpr StickyWildsRules RULES{
        .bonusId = "3",
        .restoresWildsBeforeFirstSpin = true,
        .layer = StickyWildsRules::Layer::ExtraAniLayer,
        .inWins = StickyWildsRules::InWins::LeftOut,
        .soundsAtLabel = true,
        .hidesFeaturePanel = true,
        .backgroundPrefix = MC_FEATURE_BACKGROUND_PREFIX,
    };

    explicit YembrookStickyWildsFeature(const FeatureContext& context) : StickyWildsFeature(RULES, context) {}

private:
    void showChosenRun(int bonusId) override { showFreeRotationPopup(bonusId); }
};

} // namespace solvenna::engine
