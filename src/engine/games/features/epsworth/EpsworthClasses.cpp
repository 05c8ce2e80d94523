// The features of the Epsworth slot.
#include "engine/games/features/epsworth/EpsworthFireballFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family epsworth([](FeatureClasses& classes) {
    classes.add<EpsworthFireballFeature>("EpsworthFireballFeature");
});

} // namespace

} // namespace solvenna::engine
