// Ulderby's two meters, which the slot makes for the one clip "CollectMiniSlotFeature": the charge first.
#include "engine/games/features/collect/minislot/CollectEmptySpinsFeature.h"
#include "engine/games/features/collect/minislot/CollectMiniSlotFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family miniSlotMeters([](FeatureClasses& classes) {
    classes.add<CollectEmptySpinsFeature>("CollectEmptySpinsFeature");
    classes.add<CollectMiniSlotFeature>("CollectMiniSlotFeature");
});

} // namespace

} // namespace solvenna::engine
