// Haverlin's way into its free spins.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/haverlin/HaverlinNugdeFeature.h"
#include "engine/games/slotgame/features/haverlin/HaverlinTransformSymbols.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family haverlin([](FeatureClasses& classes) {
    classes.add<HaverlinNugdeFeature>("HaverlinNugdeFeature");
    classes.add<HaverlinTransformSymbols>("HaverlinTransformSymbols");
});

} // namespace

} // namespace solvenna::engine
