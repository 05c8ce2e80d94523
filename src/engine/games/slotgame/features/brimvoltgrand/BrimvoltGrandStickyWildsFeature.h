// Brimvolt Grand's sticky wilds, whose covers are still pictures.
#pragma once

#include "engine/games/slotgame/features/sticky/StickyWildsFeature.h"

namespace solvenna::engine {

// Adds no behaviour of its own: the base class does the work, steered by RULES.
class BrimvoltGrandStickyWildsFeature final : public StickyWildsFeature {
public:
    // The initializers have to keep the order in which StickyWildsRules declares its fields; a
    // field left out keeps its default.
    static constexpr StickyWildsRules RULES{
        .bonusId = "3",
        .restoresWildsBeforeFirstSpin = true,
        .inWins = StickyWildsRules::InWins::WildWithNewCells,
        .isCoverStill = true,
        .stopSound = StickyWildsRules::SOUND_FEATURE_TO_WILD,
        .hidesFeaturePanel = true,
        .showsChosenRun = true,
    };

    explicit BrimvoltGrandStickyWildsFeature(const FeatureContext& context) : StickyWildsFeature(RULES, context) {}
};

} // namespace solvenna::engine
