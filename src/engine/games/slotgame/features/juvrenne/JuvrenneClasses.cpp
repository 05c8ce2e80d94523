// The mystery symbols of Juvrenne and Wendrophe, and Juvrenne's extra spins.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/juvrenne/JuvrenneAdditionalSpinsFeature.h"
#include "engine/games/slotgame/features/juvrenne/RevealFeatures.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family juvrenne([](FeatureClasses& classes) {
    classes.add<JuvrenneFeature>("JuvrenneFeature");
    classes.add<JuvrenneAdditionalSpinsFeature>("JuvrenneAdditionalSpinsFeature");
    classes.add<WendropheFeature>("WendropheFeature");
});

} // namespace

} // namespace solvenna::engine
