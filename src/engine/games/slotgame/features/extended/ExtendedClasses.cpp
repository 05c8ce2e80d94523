// The features that draw a run of full reels as one large symbol.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/extended/KlaxmereExtendedSymbol.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family extendedSymbols([](FeatureClasses& classes) {
    classes.add<KlaxmereExtendedSymbol>("KlaxmereExtendedSymbol");
});

} // namespace

} // namespace solvenna::engine
