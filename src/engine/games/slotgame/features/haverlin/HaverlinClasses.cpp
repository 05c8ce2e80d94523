// Haverlin's transforming symbols.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/haverlin/HaverlinTransformSymbols.h"

namespace solvenna::engine {

namespace {

// Enters HaverlinTransformSymbols under its own class name, through a function that a constant at
// namespace scope passes to FeatureClasses::Family.
const FeatureClasses::Family haverlin([](FeatureClasses& classes) {
    classes.add<HaverlinTransformSymbols>("HaverlinTransformSymbols");
});

} // namespace

} // namespace solvenna::engine
