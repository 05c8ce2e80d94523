// The features that settle the length of a run of free spins as it starts.
#include "engine/games/features/freespincounts/BrumwichFeature.h"
#include "engine/games/features/freespincounts/ElementSpins.h"
#include "engine/games/features/freespincounts/ScatterPointSpins.h"
#include "engine/games/features/freespincounts/ThornquayFreespinsPopup.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

// Features built on one base class do not share a place: of the two ElementSpins games,
// LumbriskFeature is in WILDS at 210 and TarrowmeldFeature in FREE_SPINS_AND_RESPINS at 120. The
// two ScatterPointSpins games differ in the same way, so a row copied from a sibling needs its own
// phase and number.
const FeatureClasses::Family freeSpinCounts([](FeatureClasses& classes) {
    classes.add<BrumwichFeature>({"BrumwichFeature", FREE_SPINS_AND_RESPINS, 30});
    classes.add<FreespinsCobberlyFeature>({"FreespinsCobberlyFeature", WILDS, 220});
    classes.add<FreespinsKastilooFeature>({"FreespinsKastilooFeature", FREE_SPINS_AND_RESPINS, 90});
    classes.add<LumbriskFeature>({"LumbriskFeature", WILDS, 210});
    classes.add<TarrowmeldFeature>({"TarrowmeldFeature", FREE_SPINS_AND_RESPINS, 120});
    classes.add<ThornquayFreespinsPopup>({"ThornquayFreespinsPopup", HELD_AND_CHANGED_SYMBOLS, 90});
});

} // namespace

} // namespace solvenna::engine
