// Sprocklin's sticky wilds, with a sound for landing and another for sticking. A resumed run takes back the cells
// that the server reports under an id above 14, not those it reports as 14.
#pragma once

#include "engine/games/features/sticky/StickyWildsFeature.h"

namespace solvenna::engine {

class SprocklinStickyWildsFeature final : public StickyWildsFeature {
public:
    static constexpr StickyWildsRules RULES{
        .bonusId = "2",
        .stickyFrom = 15,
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
