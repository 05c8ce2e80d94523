// The free spins of a kind that the bonus game chose.
#include "engine/games/features/variants/ChosenKindFeatures.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

const FeatureClasses::Family extendedWildFeatures([](FeatureClasses& classes) {
    classes.add<QuimbrelFeature>({"QuimbrelFeature", FREE_SPINS_AND_RESPINS, 80});
    classes.add<ThornquayExtendedWild>({"ThornquayExtendedWild", HELD_AND_CHANGED_SYMBOLS, 100});
});

} // namespace

} // namespace solvenna::engine
