// Haskivo's gold symbol in the free spins.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/haskivo/HaskivoFeature.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family haskivo([](FeatureClasses& classes) { classes.add<HaskivoFeature>("HaskivoFeature"); });

} // namespace

} // namespace solvenna::engine
