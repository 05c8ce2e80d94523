// The spinning streaks, on StreakHold.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/streak/SpinningStreakFeatures.h"

namespace solvenna::engine {

namespace {

// Enters the streak features of Graddlow and Jubbleton, each under its own class name; both
// classes come from the one header included above.
const FeatureClasses::Family streakFeatures([](FeatureClasses& classes) {
    classes.add<GraddlowSpinningStreakFeature>("GraddlowSpinningStreakFeature");
    classes.add<JubbletonSpinningStreakFeature>("JubbletonSpinningStreakFeature");
});

} // namespace

} // namespace solvenna::engine
