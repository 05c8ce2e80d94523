// Haverlin's transforming symbols.
#include "engine/games/features/haverlin/HaverlinTransformSymbols.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

// Nothing else refers to this constant by name: constructing it during static initialization is
// what hands over the lambda.
const FeatureClasses::Family haverlin([](FeatureClasses& classes) {
    classes.add<HaverlinTransformSymbols>("HaverlinTransformSymbols");
});

} // namespace

} // namespace solvenna::engine
