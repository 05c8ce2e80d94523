// The features of Nolbrecht.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/nolbrecht/NolbrechtFreespinsFeature.h"

namespace solvenna::engine {

namespace {

// Enters the one class NolbrechtFreespinsFeature under its own name, by way of a constant private
// to this source file.
const FeatureClasses::Family nolbrechtFeatures([](FeatureClasses& classes) {
    classes.add<NolbrechtFreespinsFeature>("NolbrechtFreespinsFeature");
});

} // namespace

} // namespace solvenna::engine
