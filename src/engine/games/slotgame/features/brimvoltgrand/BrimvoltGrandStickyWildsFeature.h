// Brimvolt Grand's sticky wilds, whose covers are still pictures.
#pragma once

#include "engine/games/slotgame/features/sticky/ChosenSpinsFeature.h"

namespace solvenna::engine {

class BrimvoltGrandStickyWildsFeature final : public ChosenSpinsFeature {
public:
    static constexpr StickyWildsRules RULES{
        .bonusId = "3",
        .restoresWildsBeforeFirstSpin = true,
        .inWins = StickyWildsRules::InWins::WildWithNewCells,
        .isCoverStill = true,
        .stopSound = StickyWildsRules::SOUND_FEATURE_TO_WILD,
        .hidesFeaturePanel = true,
    };

    BrimvoltGrandStickyWildsFeature(CSlots& reelsView, Container& layer)
        : ChosenSpinsFeature(RULES, reelsView, layer) {}
};

} // namespace solvenna::engine
