// The features of Bramquist.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/bramquist/BramquistFreespinsIntroOutro.h"
#include "engine/games/slotgame/features/bramquist/BramquistRespinFeature.h"
#include "engine/games/slotgame/features/bramquist/BramquistRevealFeature.h"

namespace solvenna::engine {

namespace {

// Built during static initialization, when objects of other source files may not exist yet; the
// callback touches only the table that it is handed.
const FeatureClasses::Family bramquistFeatures([](FeatureClasses& classes) {
    // Each string repeats its class's name, and the compiler does not check that the two agree.
    classes.add<BramquistFreespinsIntroOutro>("BramquistFreespinsIntroOutro");
    classes.add<BramquistRespinFeature>("BramquistRespinFeature");
    classes.add<BramquistRevealFeature>("BramquistRevealFeature");
});

} // namespace

} // namespace solvenna::engine
