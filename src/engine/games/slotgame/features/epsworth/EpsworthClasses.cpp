// The features of the Epsworth slot.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/epsworth/EpsworthFireballFeature.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family epsworth([](FeatureClasses& classes) {
    classes.add<EpsworthFireballFeature>("EpsworthFireballFeature");
});

} // namespace

} // namespace solvenna::engine
