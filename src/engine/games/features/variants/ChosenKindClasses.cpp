// The free spins of a kind that the bonus game chose.
#include "engine/games/features/variants/ChosenKindFeatures.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family extendedWildFeatures([](FeatureClasses& classes) {
    classes.add<QuimbrelFeature>("QuimbrelFeature");
    classes.add<ThornquayExtendedWild>("ThornquayExtendedWild");
});

} // namespace

} // namespace solvenna::engine
