// The features that turn cells the server has marked into another symbol once the reels rest.
#include "engine/games/features/turns/FenwarrowSymbolsFeature.h"
#include "engine/games/features/turns/NolbrechtSymbolsFeature.h"
#include "engine/games/features/turns/OmbreskSymbolsFeature.h"
#include "engine/games/features/turns/OrvendelSymbolsFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

const FeatureClasses::Family cellTurns([](FeatureClasses& classes) {
    classes.add<FenwarrowSymbolsFeature>({"FenwarrowSymbolsFeature", FREE_SPINS_AND_RESPINS, 70});
    classes.add<NolbrechtSymbolsFeature>({"NolbrechtSymbolsFeature", HELD_AND_CHANGED_SYMBOLS, 160});
    classes.add<OmbreskSymbolsFeature>({"OmbreskSymbolsFeature", FREE_SPINS_AND_RESPINS, 130});
    classes.add<OrvendelSymbolsFeature>({"OrvendelSymbolsFeature", HELD_AND_CHANGED_SYMBOLS, 60});
});

} // namespace

} // namespace solvenna::engine
