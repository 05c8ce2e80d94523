// Haskivo's gold symbol in the free spins.
#include "engine/games/features/haskivo/HaskivoFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family haskivo([](FeatureClasses& classes) { classes.add<HaskivoFeature>("HaskivoFeature"); });

} // namespace

} // namespace solvenna::engine
