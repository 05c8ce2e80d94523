// The features that draw a run of full reels as one large symbol.
#include "engine/games/features/extended/KlaxmereExtendedSymbol.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family extendedSymbols([](FeatureClasses& classes) {
    classes.add<KlaxmereExtendedSymbol>("KlaxmereExtendedSymbol");
});

} // namespace

} // namespace solvenna::engine
