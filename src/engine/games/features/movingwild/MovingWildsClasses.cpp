// Wilds that walk across the reels, on MovingWildsFeature.
#include "engine/games/features/movingwild/MovingWildsMembers.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family movingWilds([](FeatureClasses& classes) {
    classes.add<QuorlashMovingWildsFeature>("QuorlashMovingWildsFeature");
    classes.add<TindlewopMovingWildsFeature>("TindlewopMovingWildsFeature");
    classes.add<ZallowynMovingWildsFeature>("ZallowynMovingWildsFeature");
});

} // namespace

} // namespace solvenna::engine
