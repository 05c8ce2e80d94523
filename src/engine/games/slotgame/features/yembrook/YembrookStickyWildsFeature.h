// Yembrook's sticky wilds, and a background for each of its kinds of free spins.
#pragma once

#include "engine/games/slotgame/features/sticky/ChosenSpinsFeature.h"

namespace solvenna::engine {

class YembrookStickyWildsFeature : public ChosenSpinsFeature {
public:
    // The bonus id is appended, so a run with id "3" looks for "featureBackground3".
    static constexpr std::string_view MC_FEATURE_BACKGROUND_PREFIX = "featureBackground";
    static constexpr StickyWildsRules RULES{
        .bonusId = "3",
        .restoresWildsBeforeFirstSpin = true,
        .layer = StickyWildsRules::Layer::ExtraAniLayer,
        .inWins = StickyWildsRules::InWins::LeftOut,
        .soundsAtLabel = true,
        .hidesFeaturePanel = true,
    };

    YembrookStickyWildsFeature(CSlots& reelsView, Container& layer) : ChosenSpinsFeature(RULES, reelsView, layer) {}

    int ProcessMessage(const Envelope& msg) override;

protected:
    using ChosenSpinsFeature::ChosenSpinsFeature;

private:
    // Runs the base class's start first, then adds the background if the id has one.
    void startRun(const std::string& bonusId) override;

    // Set when a background is added and cleared by START_SLOTS; a repeated startRun in between
    // adds no second one.
    bool _backgroundChanged = false;
};

} // namespace solvenna::engine
