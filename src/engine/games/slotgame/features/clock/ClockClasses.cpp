// The clock of timed features.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/clock/ClockFeature.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family clocks([](FeatureClasses& classes) { classes.add<ClockFeature>("ClockFeature"); });

} // namespace

} // namespace solvenna::engine
