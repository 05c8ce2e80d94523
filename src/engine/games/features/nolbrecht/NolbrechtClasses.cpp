// The features of Nolbrecht.
#include "engine/games/features/nolbrecht/NolbrechtFreespinsFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family nolbrechtFeatures([](FeatureClasses& classes) {
    classes.add<NolbrechtFreespinsFeature>("NolbrechtFreespinsFeature");
});

} // namespace

} // namespace solvenna::engine
