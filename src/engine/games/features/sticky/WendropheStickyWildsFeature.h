// Wendrophe's sticky wilds: Sprocklin's, for another bonus and with one sticky id. Those of an unfinished run are back
// on the reels as soon as the game opens.
#pragma once

#include "engine/games/features/sticky/SprocklinStickyWildsFeature.h"

namespace solvenna::engine {

class WendropheStickyWildsFeature final : public StickyWildsFeature {
public:
    static constexpr StickyWildsRules RULES = [] {
        StickyWildsRules rules = SprocklinStickyWildsFeature::RULES;
        rules.bonusId = "4";
        rules.stickyFrom = 0;
        return rules;
    }();

    explicit WendropheStickyWildsFeature(const FeatureContext& context) : StickyWildsFeature(RULES, context) {}

    void init() override;

private:
    /// The run stays as the game opened it.
    void startRun(const std::string& bonusId) override;
};

} // namespace solvenna::engine
