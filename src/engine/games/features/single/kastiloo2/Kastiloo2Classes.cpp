// Kastiloo's colour symbols in free spins.
#include "engine/games/features/single/kastiloo2/KastilooWild2Feature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

const FeatureClasses::Family kastilooColours([](FeatureClasses& classes) {
    classes.add<KastilooWild2Feature>({"KastilooWild2Feature", WILDS, 140});
});

} // namespace

} // namespace solvenna::engine
