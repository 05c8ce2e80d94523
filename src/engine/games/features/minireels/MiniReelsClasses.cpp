// The free spins counted by little slots in the scatters' cells.
#include "engine/games/features/minireels/FreespinsSolvennaFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

const FeatureClasses::Family miniReels([](FeatureClasses& classes) {
    classes.add<FreespinsSolvennaFeature>({"FreespinsSolvennaFeature", FREE_SPINS_AND_RESPINS, 50});
});

} // namespace

} // namespace solvenna::engine
