// Kastiloo's colour symbols in free spins.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/kastiloo2/KastilooWild2Feature.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family kastilooColours([](FeatureClasses& classes) {
    classes.add<KastilooWild2Feature>("KastilooWild2Feature");
});

} // namespace

} // namespace solvenna::engine
