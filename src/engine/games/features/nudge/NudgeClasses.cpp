// The nudges of stacked symbols, on NudgeBase, and the games' own nudges on it.
#include "engine/games/features/nudge/BonusNudgeFeature.h"
#include "engine/games/features/nudge/DasterfolkNudgeFeature.h"
#include "engine/games/features/nudge/HaverlinNugdeFeature.h"
#include "engine/games/features/nudge/NudgeFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

const FeatureClasses::Family nudges([](FeatureClasses& classes) {
    classes.add<NudgeFeature>({"NudgeFeature", NUDGES, 10, 0, "AnimationNudge"});
    classes.add<BonusNudgeFeature>({"BonusNudgeFeature", NUDGES, 30});
    classes.add<DasterfolkNudgeFeature>({"DasterfolkNudgeFeature", NUDGES, 20});
    classes.add<HaverlinNugdeFeature>({"HaverlinNugdeFeature", HELD_AND_CHANGED_SYMBOLS, 30});
});

} // namespace

} // namespace solvenna::engine
