// The features of cascading games, which count the winning sets of a spin.
#include "engine/games/features/cascade/VelquistFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

const FeatureClasses::Family cascades([](FeatureClasses& classes) {
    classes.add<VelquistFeature>({"VelquistFeature", FREE_SPINS_AND_RESPINS, 140});
});

} // namespace

} // namespace solvenna::engine
