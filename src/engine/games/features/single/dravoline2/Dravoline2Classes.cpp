// Dravoline2's handler of its symbols' texts.
#include "engine/games/features/single/dravoline2/Dravoline2SymbolsHandler.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family dravoline2Symbols([](FeatureClasses& classes) {
    classes.add<Dravoline2SymbolsHandler>("Dravoline2SymbolsHandler");
});

} // namespace

} // namespace solvenna::engine
