// Haverlin's transforming symbols.
#include "engine/games/features/single/haverlin/HaverlinTransformSymbols.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

// Constructing this constant hands over the lambda, which adds the feature under its name with its
// phase and the number 40.
const FeatureClasses::Family haverlin([](FeatureClasses& classes) {
    classes.add<HaverlinTransformSymbols>({"HaverlinTransformSymbols", HELD_AND_CHANGED_SYMBOLS, 40});
});

} // namespace

} // namespace solvenna::engine
