// The features of cascading games, which count the winning sets of a spin.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/cascade/VelquistFeature.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family cascades([](FeatureClasses& classes) { classes.add<VelquistFeature>("VelquistFeature"); });

} // namespace

} // namespace solvenna::engine
