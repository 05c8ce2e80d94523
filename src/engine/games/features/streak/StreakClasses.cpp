// The spinning streaks, on StreakHold.
#include "engine/games/features/streak/SpinningStreakFeatures.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

// Defining this object is what hands both streaks to FeatureClasses, through the lambda given to
// its constructor; nothing else here has to refer to it.
const FeatureClasses::Family streakFeatures([](FeatureClasses& classes) {
    classes.add<GraddlowSpinningStreakFeature>({"GraddlowSpinningStreakFeature", WILDS, 250});
    classes.add<JubbletonSpinningStreakFeature>({"JubbletonSpinningStreakFeature", WILDS, 150});
});

} // namespace

} // namespace solvenna::engine
