// Brimvolt Grand's sticky wilds, whose covers are still pictures. Its bonus is a choice of three runs.
#pragma once

#include "engine/games/features/sticky/StickyWildsFeature.h"

namespace solvenna::engine {

class BrimvoltGrandStickyWildsFeature final : public StickyWildsFeature {
public:
    static constexpr StickyWildsRules RULES{
        .bonusId = "3",
        .restoresWildsBeforeFirstSpin = true,
        .inWins = StickyWildsRules::InWins::WildWithNewCells,
        .stopSound = StickyWildsRules::SOUND_FEATURE_TO_WILD,
        .hidesFeaturePanel = true,
    };

    explicit BrimvoltGrandStickyWildsFeature(const FeatureContext& context) : StickyWildsFeature(RULES, context) {}

private:
    void showChosenRun(int bonusId) override { showFreeRotationPopup(bonusId); }
    /// Nothing waits for a still picture.
    Clip* coverNewCell(int cell) override {
        if (Clip* cover = StickyWildsFeature::coverNewCell(cell))
            cover->gotoAndStop(1);
        return nullptr;
    }
};

} // namespace solvenna::engine
