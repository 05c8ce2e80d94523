// The mystery symbols of Juvrenne and Wendrophe, and Juvrenne's extra spins.
#include "engine/games/features/juvrenne/JuvrenneAdditionalSpinsFeature.h"
#include "engine/games/features/juvrenne/RevealFeatures.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

const FeatureClasses::Family juvrenne([](FeatureClasses& classes) {
    classes.add<JuvrenneFeature>({"JuvrenneFeature", HELD_AND_CHANGED_SYMBOLS, 210});
    classes.add<JuvrenneAdditionalSpinsFeature>({"JuvrenneAdditionalSpinsFeature", HELD_AND_CHANGED_SYMBOLS, 220});
    classes.add<WendropheFeature>({"WendropheFeature", WILDS, 110});
});

} // namespace

} // namespace solvenna::engine
