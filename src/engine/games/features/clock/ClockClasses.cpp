// The clock of timed features.
#include "engine/games/features/clock/ClockFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;
using enum FeatureRow::Options;

const FeatureClasses::Family clocks([](FeatureClasses& classes) {
    classes.add<ClockFeature>({"ClockFeature", METERS, 20, IN_PANEL});
});

} // namespace

} // namespace solvenna::engine
