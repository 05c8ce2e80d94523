// The features that turn cells the server has marked into another symbol once the reels rest.
#include "engine/games/features/turns/FenwarrowSymbolsFeature.h"
#include "engine/games/features/turns/NolbrechtSymbolsFeature.h"
#include "engine/games/features/turns/OmbreskSymbolsFeature.h"
#include "engine/games/features/turns/OrvendelSymbolsFeature.h"
#include "engine/slot/features/FeatureClasses.h"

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
