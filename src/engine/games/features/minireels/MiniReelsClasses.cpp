// The free spins counted by little slots in the scatters' cells.
#include "engine/games/features/minireels/FreespinsSolvennaFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family miniReels([](FeatureClasses& classes) {
    classes.add<FreespinsSolvennaFeature>("FreespinsSolvennaFeature");
});

} // namespace

} // namespace solvenna::engine
