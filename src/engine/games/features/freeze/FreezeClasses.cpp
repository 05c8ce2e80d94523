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

const FeatureClasses::Family frozenSymbols([](FeatureClasses& classes) {
    classes.add<FreespinsDravolineFeature>("FreespinsDravolineFeature");
    classes.add<FreespinsDravoline2Feature>("FreespinsDravoline2Feature");
    classes.add<HavelundFreespinFeature>("HavelundFreespinFeature");
    classes.add<HavelundFreezeSymbolFeature>("HavelundFreezeSymbolFeature");
    classes.add<TobbrickFreezedSymbols>("TobbrickFreezedSymbols");
    classes.add<TrundlemereFreezeSymbolsFeature>("TrundlemereFreezeSymbolsFeature");
    classes.add<VormandaSymbolFeature>("VormandaSymbolFeature");
    classes.add<YarvessaChariotFeature>("YarvessaChariotFeature");
    classes.add<YarvessaFreezeSymbolsFeature>("YarvessaFreezeSymbolsFeature");
});

} // namespace

} // namespace solvenna::engine
