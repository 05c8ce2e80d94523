// Pillowick's and Gostrelle's free spins, as rows of the collect-to-wild feature.
#pragma once

#include "engine/games/features/collecttowild/CollectToWildFeature.h"

namespace solvenna::engine {

// All the views in a row point at string literals, which live as long as the program, so the base
// can keep its copy of the row for any length of time.
class FreespinsPillowickFeature final : public CollectToWildFeature {
public:
    // With collectsByRow off, collectClip is a whole name that serves all rows, hence no trailing
    // underscore. Figure 4 in row 1 turns wild under PillowickToWild_4_1, and a count of 7 has the
    // label pillowick7.
    static constexpr Rules RULES{
        .panel = "FreespinsPillowickFeature",
        .panelLabelPrefix = "pillowick",
        .collectClip = "CollectPillowick",
        .collectsByRow = false,
        .toWildPrefix = "PillowickToWild_",
        .toWildSoundLabel = "transforming",
        .collectSound = "featureCollectPillowick",
        .toWildSound = "featurePillowickToWild",
        .keyStepSound = "featurePlusOnePillowick",
        .inFeaturePanel = false,
    };

    explicit FreespinsPillowickFeature(const FeatureContext& context) : CollectToWildFeature(context, RULES) {}
};

class FreespinsGostrelleFeature final : public CollectToWildFeature {
public:
    // With collectsByRow on, the row is put after collectClip, which therefore ends in an
    // underscore: row 2 gives CollectCookie_2. The labels start with cookie, not with the panel's
    // name, so a count of 3 gives cookie3.
    static constexpr Rules RULES{
        .panel = "FreespinsGostrelleFeature",
        .panelLabelPrefix = "cookie",
        .collectClip = "CollectCookie_",
        .collectsByRow = true,
        .toWildPrefix = "GostrelleToWild_",
        .toWildSoundLabel = "catching_cookie",
        .collectSound = "featureCollectCookie",
        .toWildSound = "featureGostrelleToWild",
        .keyStepSound = "featurePlusOneGostrelle",
        .inFeaturePanel = true,
    };

    explicit FreespinsGostrelleFeature(const FeatureContext& context) : CollectToWildFeature(context, RULES) {}
};

} // namespace solvenna::engine
