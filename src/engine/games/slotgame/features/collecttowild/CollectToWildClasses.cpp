// The free spins that collect feature symbols until figures turn wild.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/collecttowild/CollectToWildFeatures.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family collectToWild([](FeatureClasses& classes) {
    classes.add<FreespinsPillowickFeature>("FreespinsPillowickFeature");
    classes.add<FreespinsGostrelleFeature>("FreespinsGostrelleFeature");
});

} // namespace

} // namespace solvenna::engine
