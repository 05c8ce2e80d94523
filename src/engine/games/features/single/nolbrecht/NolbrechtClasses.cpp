// The features of Nolbrecht.
#include "engine/games/features/single/nolbrecht/NolbrechtFreespinsFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

// Adds the feature under its name when this constant is constructed; the lambda receives the
// FeatureClasses to add it to.
const FeatureClasses::Family nolbrechtFeatures([](FeatureClasses& classes) {
    classes.add<NolbrechtFreespinsFeature>({"NolbrechtFreespinsFeature", HELD_AND_CHANGED_SYMBOLS, 170});
});

} // namespace

} // namespace solvenna::engine
