// The nudges of stacked symbols, on NudgeBase, and the games' own nudges on it.
#include "engine/games/features/nudge/BonusNudgeFeature.h"
#include "engine/games/features/nudge/DasterfolkNudgeFeature.h"
#include "engine/games/features/nudge/HaverlinNugdeFeature.h"
#include "engine/games/features/nudge/NudgeFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family nudges([](FeatureClasses& classes) {
    classes.add<NudgeFeature>("NudgeFeature");
    classes.add<BonusNudgeFeature>("BonusNudgeFeature");
    classes.add<DasterfolkNudgeFeature>("DasterfolkNudgeFeature");
    classes.add<HaverlinNugdeFeature>("HaverlinNugdeFeature");
});

} // namespace

} // namespace solvenna::engine
