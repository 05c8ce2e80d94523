// The meters that lead to free spins with wild reels, on WildReelMeter.
#include "engine/games/features/collect/wildmeters/WildReelMeters.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;
using enum FeatureRow::Options;

const FeatureClasses::Family wildReelMeters([](FeatureClasses& classes) {
    classes.add<CollectNauvrelFeature>({"CollectNauvrelFeature", METERS, 220, IN_PANEL});
    classes.add<CollectWheelFortuneFeature>({"CollectWheelFortuneFeature", METERS, 210, IN_PANEL});
});

} // namespace

} // namespace solvenna::engine
