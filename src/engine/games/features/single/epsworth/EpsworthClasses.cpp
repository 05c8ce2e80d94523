// The features of the Epsworth slot.
#include "engine/games/features/single/epsworth/EpsworthFireballFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

const FeatureClasses::Family epsworth([](FeatureClasses& classes) {
    classes.add<EpsworthFireballFeature>({"EpsworthFireballFeature", WILDS, 240});
});

} // namespace

} // namespace solvenna::engine
