// The features that settle the length of a run of free spins as it starts.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/freespincounts/BrumwichFeature.h"
#include "engine/games/slotgame/features/freespincounts/ElementSpins.h"
#include "engine/games/slotgame/features/freespincounts/ScatterPointSpins.h"
#include "engine/games/slotgame/features/freespincounts/ThornquayFreespinsPopup.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family freeSpinCounts([](FeatureClasses& classes) {
    classes.add<BrumwichFeature>("BrumwichFeature");
    classes.add<FreespinsCobberlyFeature>("FreespinsCobberlyFeature");
    classes.add<FreespinsKastilooFeature>("FreespinsKastilooFeature");
    classes.add<LumbriskFeature>("LumbriskFeature");
    classes.add<TarrowmeldFeature>("TarrowmeldFeature");
    classes.add<ThornquayFreespinsPopup>("ThornquayFreespinsPopup");
});

} // namespace

} // namespace solvenna::engine
