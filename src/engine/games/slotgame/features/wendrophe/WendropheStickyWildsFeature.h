// Wendrophe's sticky wilds. Those of an unfinished run are back on the reels as soon as the game opens.
#pragma once

#include "engine/games/slotgame/features/sticky/StickyWildsFeature.h"

namespace solvenna::engine {

class WendropheStickyWildsFeature final : public StickyWildsFeature {
public:
    explicit WendropheStickyWildsFeature(const FeatureContext& context);

    void init() override;

private:
    void startRun(const std::string& bonusId) override;
};

} // namespace solvenna::engine
