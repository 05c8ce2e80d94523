// The free spins that stand whole reels wild, on ExtendedWildFeature.
#include "engine/games/features/wildreels/ExtendedWildMembers.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

// The three `WILDS` rows are the games whose rules set an end symbol, and the two
// `HELD_AND_CHANGED_SYMBOLS` rows are those that leave none. A game that gains or loses its
// `endSymbol` needs its phase looked at here too.
const FeatureClasses::Family extendedWilds([](FeatureClasses& classes) {
    classes.add<DasterfolkExtendedWild>({"DasterfolkExtendedWild", HELD_AND_CHANGED_SYMBOLS, 240});
    classes.add<Dundelark2ExtendedWild>({"Dundelark2ExtendedWild", WILDS, 160});
    classes.add<Mirrowell2ExtendedWild>({"Mirrowell2ExtendedWild", WILDS, 230});
    classes.add<MirrowellExtendedWild>({"MirrowellExtendedWild", WILDS, 20});
    classes.add<OblundeExtendedWild>({"OblundeExtendedWild", HELD_AND_CHANGED_SYMBOLS, 230});
});

} // namespace

} // namespace solvenna::engine
