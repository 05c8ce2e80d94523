// The mystery symbols of Juvrenne and Wendrophe, and Juvrenne's extra spins.
#include "engine/games/features/juvrenne/JuvrenneAdditionalSpinsFeature.h"
#include "engine/games/features/juvrenne/RevealFeatures.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family juvrenne([](FeatureClasses& classes) {
    classes.add<JuvrenneFeature>("JuvrenneFeature");
    classes.add<JuvrenneAdditionalSpinsFeature>("JuvrenneAdditionalSpinsFeature");
    classes.add<WendropheFeature>("WendropheFeature");
});

} // namespace

} // namespace solvenna::engine
