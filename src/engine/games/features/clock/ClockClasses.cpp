// The clock of timed features.
#include "engine/games/features/clock/ClockFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family clocks([](FeatureClasses& classes) { classes.add<ClockFeature>("ClockFeature"); });

} // namespace

} // namespace solvenna::engine
