// The meters that lead to free spins with wild reels, on WildReelMeter.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/wildmeters/WildReelMeters.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family wildReelMeters([](FeatureClasses& classes) {
    classes.add<CollectNauvrelFeature>("CollectNauvrelFeature");
    classes.add<CollectWheelFortuneFeature>("CollectWheelFortuneFeature");
});

} // namespace

} // namespace solvenna::engine
