// The free spins of a kind that the bonus game chose.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/variants/ChosenKindFeatures.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family extendedWildFeatures([](FeatureClasses& classes) {
    classes.add<QuimbrelFeature>("QuimbrelFeature");
    classes.add<ThornquayExtendedWild>("ThornquayExtendedWild");
});

} // namespace

} // namespace solvenna::engine
