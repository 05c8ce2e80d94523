// The features that turn cells the server has marked into another symbol once the reels rest.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/turns/FenwarrowSymbolsFeature.h"
#include "engine/games/slotgame/features/turns/NolbrechtSymbolsFeature.h"
#include "engine/games/slotgame/features/turns/OmbreskSymbolsFeature.h"
#include "engine/games/slotgame/features/turns/OrvendelSymbolsFeature.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family cellTurns([](FeatureClasses& classes) {
    classes.add<FenwarrowSymbolsFeature>("FenwarrowSymbolsFeature");
    classes.add<NolbrechtSymbolsFeature>("NolbrechtSymbolsFeature");
    classes.add<OmbreskSymbolsFeature>("OmbreskSymbolsFeature");
    classes.add<OrvendelSymbolsFeature>("OrvendelSymbolsFeature");
});

} // namespace

} // namespace solvenna::engine
