// Wilds that walk across the reels, on MovingWildsFeature.
#include "engine/games/features/movingwild/MovingWildsMembers.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

// The constant is initialised with the other static objects, which hands FeatureClasses the
// function that adds the three classes; all go under WILDS, and their numbers do not follow the
// listing order.
const FeatureClasses::Family movingWilds([](FeatureClasses& classes) {
    classes.add<QuorlashMovingWildsFeature>({"QuorlashMovingWildsFeature", WILDS, 130});
    classes.add<TindlewopMovingWildsFeature>({"TindlewopMovingWildsFeature", WILDS, 10});
    classes.add<ZallowynMovingWildsFeature>({"ZallowynMovingWildsFeature", WILDS, 100});
});

} // namespace

} // namespace solvenna::engine
