// Sprocklin's sticky wilds, with a sound for landing and another for sticking.
#pragma once

#include "engine/games/slotgame/features/sticky/StickyWildsFeature.h"

namespace solvenna::engine {

class SprocklinStickyWildsFeature final : public StickyWildsFeature {
public:
    static constexpr StickyWildsRules RULES{
        .bonusId = "2",
        .higherIdsAreSticky = true,
        .inWins = StickyWildsRules::InWins::Sticky,
        .stopSound = StickyWildsRules::SOUND_SYMBOL_STOP,
        .soundsOnce = true,
        .soundsAtLabel = true,
        .needsFreeSpinsRunning = false,
        .hidesFeaturePanel = true,
    };

    explicit SprocklinStickyWildsFeature(const FeatureContext& context) : StickyWildsFeature(RULES, context) {}
};

} // namespace solvenna::engine
