// The spinning streaks, on StreakHold.
#include "engine/games/features/streak/SpinningStreakFeatures.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family streakFeatures([](FeatureClasses& classes) {
    classes.add<GraddlowSpinningStreakFeature>("GraddlowSpinningStreakFeature");
    classes.add<JubbletonSpinningStreakFeature>("JubbletonSpinningStreakFeature");
});

} // namespace

} // namespace solvenna::engine
