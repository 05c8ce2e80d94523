// Haskivo's gold symbol in the free spins.
#include "engine/games/features/single/haskivo/HaskivoFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

const FeatureClasses::Family haskivo([](FeatureClasses& classes) {
    classes.add<HaskivoFeature>({"HaskivoFeature", HELD_AND_CHANGED_SYMBOLS, 70});
});

} // namespace

} // namespace solvenna::engine
