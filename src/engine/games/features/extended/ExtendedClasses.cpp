// The features that draw a run of full reels as one large symbol.
#include "engine/games/features/extended/KlaxmereExtendedSymbol.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

const FeatureClasses::Family extendedSymbols([](FeatureClasses& classes) {
    classes.add<KlaxmereExtendedSymbol>({"KlaxmereExtendedSymbol", HELD_AND_CHANGED_SYMBOLS, 50});
});

} // namespace

} // namespace solvenna::engine
