// The meters that lead to free spins with wild reels, on WildReelMeter.
#include "engine/games/features/collect/wildmeters/WildReelMeters.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family wildReelMeters([](FeatureClasses& classes) {
    classes.add<CollectNauvrelFeature>("CollectNauvrelFeature");
    classes.add<CollectWheelFortuneFeature>("CollectWheelFortuneFeature");
});

} // namespace

} // namespace solvenna::engine
