// The features of Bramquist.
#include "engine/games/features/single/bramquist/BramquistFreespinsIntroOutro.h"
#include "engine/games/features/single/bramquist/BramquistRespinFeature.h"
#include "engine/games/features/single/bramquist/BramquistRevealFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

// Registers three features by class name, all in the phase WILDS. Their numbers tell them apart
// within it: 180 for the respins, 190 for the reveal and 200 for the intro and outro of the free
// spins.
const FeatureClasses::Family bramquistFeatures([](FeatureClasses& classes) {
    classes.add<BramquistFreespinsIntroOutro>({"BramquistFreespinsIntroOutro", WILDS, 200});
    classes.add<BramquistRespinFeature>({"BramquistRespinFeature", WILDS, 180});
    classes.add<BramquistRevealFeature>({"BramquistRevealFeature", WILDS, 190});
});

} // namespace

} // namespace solvenna::engine
