// Gruntavel's sticky wilds: Yembrook's, but the feature's own clip masks the whole extra animation layer, in the base
// game too, a spin's new wilds sound once, and the win display sees the held cells as the server reports them.
#pragma once

#include "engine/games/features/sticky/YembrookStickyWildsFeature.h"

namespace solvenna::engine {

class GruntavelStikyWildsFeature final : public StickyWildsFeature {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "GruntavelStikyWildsFeature";
    static constexpr StickyWildsRules RULES = [] {
        StickyWildsRules rules = YembrookStickyWildsFeature::RULES;
        rules.inWins = StickyWildsRules::InWins::AsReported;
        rules.soundsAtLabel = false;
        rules.soundsOnce = true;
        return rules;
    }();

    /// The mask comes off the layer, which outlives the feature, when the feature ends; its clip leaves then too.
    explicit GruntavelStikyWildsFeature(const FeatureContext& context);

private:
    void showChosenRun(int bonusId) override { showFreeRotationPopup(bonusId); }

    Ref<Container> _aniLayer;
    Ref<Clip> _mask;
};

} // namespace solvenna::engine
