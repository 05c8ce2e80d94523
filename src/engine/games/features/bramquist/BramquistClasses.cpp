// The features of Bramquist.
#include "engine/games/features/bramquist/BramquistFreespinsIntroOutro.h"
#include "engine/games/features/bramquist/BramquistRespinFeature.h"
#include "engine/games/features/bramquist/BramquistRevealFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

// The object at namespace scope hands over a function that adds the three features. Each is
// registered under a string equal to its class name, with no phase or order given beside it.
const FeatureClasses::Family bramquistFeatures([](FeatureClasses& classes) {
    classes.add<BramquistFreespinsIntroOutro>("BramquistFreespinsIntroOutro");
    classes.add<BramquistRespinFeature>("BramquistRespinFeature");
    classes.add<BramquistRevealFeature>("BramquistRevealFeature");
});

} // namespace

} // namespace solvenna::engine
