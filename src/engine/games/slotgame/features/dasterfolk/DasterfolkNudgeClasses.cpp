// Dasterfolk's nudge of its stacked symbols.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/dasterfolk/DasterfolkNudgeFeature.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family dasterfolkNudge([](FeatureClasses& classes) {
    classes.add<DasterfolkNudgeFeature>("DasterfolkNudgeFeature");
});

} // namespace

} // namespace solvenna::engine
