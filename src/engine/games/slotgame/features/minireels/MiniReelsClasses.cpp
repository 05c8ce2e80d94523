// The free spins counted by little slots in the scatters' cells.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/minireels/FreespinsSolvennaFeature.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family miniReels([](FeatureClasses& classes) {
    classes.add<FreespinsSolvennaFeature>("FreespinsSolvennaFeature");
});

} // namespace

} // namespace solvenna::engine
