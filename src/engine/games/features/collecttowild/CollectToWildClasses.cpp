// The free spins that collect feature symbols until figures turn wild.
#include "engine/games/features/collecttowild/CollectToWildFeatures.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family collectToWild([](FeatureClasses& classes) {
    classes.add<FreespinsPillowickFeature>("FreespinsPillowickFeature");
    classes.add<FreespinsGostrelleFeature>("FreespinsGostrelleFeature");
});

} // namespace

} // namespace solvenna::engine
