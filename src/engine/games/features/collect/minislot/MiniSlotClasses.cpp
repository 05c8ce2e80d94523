// Ulderby's two meters, which the slot makes for the one clip "CollectMiniSlotFeature": the charge first.
#include "engine/games/features/collect/minislot/CollectEmptySpinsFeature.h"
#include "engine/games/features/collect/minislot/CollectMiniSlotFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;
using enum FeatureRow::Options;

const FeatureClasses::Family miniSlotMeters([](FeatureClasses& classes) {
    classes.add<CollectEmptySpinsFeature>(
        {"CollectEmptySpinsFeature", METERS, 150, IN_PANEL, "CollectMiniSlotFeature"});
    classes.add<CollectMiniSlotFeature>({"CollectMiniSlotFeature", METERS, 160, IN_PANEL});
});

} // namespace

} // namespace solvenna::engine
