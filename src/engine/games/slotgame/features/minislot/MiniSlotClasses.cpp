// Ulderby's two meters, which the slot makes for the one clip "CollectMiniSlotFeature": the charge first.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/minislot/CollectEmptySpinsFeature.h"
#include "engine/games/slotgame/features/minislot/CollectMiniSlotFeature.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family miniSlotMeters([](FeatureClasses& classes) {
    classes.add<CollectEmptySpinsFeature>("CollectEmptySpinsFeature");
    classes.add<CollectMiniSlotFeature>("CollectMiniSlotFeature");
});

} // namespace

} // namespace solvenna::engine
