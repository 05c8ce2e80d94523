// The features that settle the length of a run of free spins as it starts.
#include "engine/games/features/freespincounts/BrumwichFeature.h"
#include "engine/games/features/freespincounts/ElementSpins.h"
#include "engine/games/features/freespincounts/ScatterPointSpins.h"
#include "engine/games/features/freespincounts/ThornquayFreespinsPopup.h"
#include "engine/slot/features/FeatureClasses.h"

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
