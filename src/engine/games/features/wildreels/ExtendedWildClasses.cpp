// The free spins that stand whole reels wild, on ExtendedWildFeature.
#include "engine/games/features/wildreels/ExtendedWildMembers.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family extendedWilds([](FeatureClasses& classes) {
    classes.add<DasterfolkExtendedWild>("DasterfolkExtendedWild");
    classes.add<Dundelark2ExtendedWild>("Dundelark2ExtendedWild");
    classes.add<Mirrowell2ExtendedWild>("Mirrowell2ExtendedWild");
    classes.add<MirrowellExtendedWild>("MirrowellExtendedWild");
    classes.add<OblundeExtendedWild>("OblundeExtendedWild");
});

} // namespace

} // namespace solvenna::engine
