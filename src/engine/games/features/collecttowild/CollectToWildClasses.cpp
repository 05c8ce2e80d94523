// The free spins that collect feature symbols until figures turn wild.
#include "engine/games/features/collecttowild/CollectToWildFeatures.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;
using enum FeatureRow::Options;

const FeatureClasses::Family collectToWild([](FeatureClasses& classes) {
    classes.add<FreespinsPillowickFeature>({"FreespinsPillowickFeature", HELD_AND_CHANGED_SYMBOLS, 20});
    classes.add<FreespinsGostrelleFeature>({"FreespinsGostrelleFeature", FREE_SPINS_AND_RESPINS, 180, IN_PANEL});
});

} // namespace

} // namespace solvenna::engine
