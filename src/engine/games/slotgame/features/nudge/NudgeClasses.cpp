// The nudges of stacked symbols, on NudgeBase, and the games' own nudges on it.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/nudge/BonusNudgeFeature.h"
#include "engine/games/slotgame/features/nudge/DasterfolkNudgeFeature.h"
#include "engine/games/slotgame/features/nudge/HaverlinNugdeFeature.h"
#include "engine/games/slotgame/features/nudge/NudgeFeature.h"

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
