// The frozen symbols of free spins and respins, with Yarvessa's chariot wilds and Havelund's free-spin fire, which
// play beside their games' frozen symbols.
#include "engine/games/features/freeze/FreespinsDravolineFeature.h"
#include "engine/games/features/freeze/HavelundFreespinFeature.h"
#include "engine/games/features/freeze/HavelundFreezeSymbolFeature.h"
#include "engine/games/features/freeze/TobbrickFreezedSymbols.h"
#include "engine/games/features/freeze/TrundlemereFreezeSymbolsFeature.h"
#include "engine/games/features/freeze/VormandaSymbolFeature.h"
#include "engine/games/features/freeze/YarvessaChariotFeature.h"
#include "engine/games/features/freeze/YarvessaFreezeSymbolsFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;
using enum FeatureRow::Options;

// Each row gives a name, a phase and a number, with options and a further class name where needed.
// Games that share rules do not share a place: the first Dravoline feature is in
// HELD_AND_CHANGED_SYMBOLS at 110, the second in WILDS at 170.
const FeatureClasses::Family frozenSymbols([](FeatureClasses& classes) {
    classes.add<FreespinsDravolineFeature>({"FreespinsDravolineFeature", HELD_AND_CHANGED_SYMBOLS, 110});
    classes.add<FreespinsDravoline2Feature>({"FreespinsDravoline2Feature", WILDS, 170});
    // The 0 fills the options place so that the fifth value can be given. That value repeats the
    // name in the next row, so the two strings must be changed together.
    classes.add<HavelundFreespinFeature>(
        {"HavelundFreespinFeature", FREE_SPINS_AND_RESPINS, 110, 0, "HavelundFreezeSymbolFeature"});
    classes.add<HavelundFreezeSymbolFeature>({"HavelundFreezeSymbolFeature", FREE_SPINS_AND_RESPINS, 100});
    // The one row here that sets an option.
    classes.add<TobbrickFreezedSymbols>({"TobbrickFreezedSymbols", HELD_AND_CHANGED_SYMBOLS, 130, IN_PLAIN_RESPINS});
    classes.add<TrundlemereFreezeSymbolsFeature>({"TrundlemereFreezeSymbolsFeature", FREE_SPINS_AND_RESPINS, 170});
    classes.add<VormandaSymbolFeature>({"VormandaSymbolFeature", HELD_AND_CHANGED_SYMBOLS, 150});
    // Both Yarvessa features sit in one phase, the chariot with the lower number.
    classes.add<YarvessaChariotFeature>({"YarvessaChariotFeature", FREE_SPINS_AND_RESPINS, 150});
    classes.add<YarvessaFreezeSymbolsFeature>({"YarvessaFreezeSymbolsFeature", FREE_SPINS_AND_RESPINS, 160});
});

} // namespace

} // namespace solvenna::engine
