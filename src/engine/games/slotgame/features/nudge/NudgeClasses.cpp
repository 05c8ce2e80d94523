// The nudges of stacked symbols, on NudgeBase.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/nudge/BonusNudgeFeature.h"
#include "engine/games/slotgame/features/nudge/NudgeFeature.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family nudges([](FeatureClasses& classes) {
    classes.add<NudgeFeature>("NudgeFeature");
    classes.add<BonusNudgeFeature>("BonusNudgeFeature");
});

} // namespace

} // namespace solvenna::engine
