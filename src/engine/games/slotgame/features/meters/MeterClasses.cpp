// The meters that are worth coins, on CoinMeter, and those that hold a spin's end for a show of their own.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/meters/CollectQuandrelFeature.h"
#include "engine/games/slotgame/features/meters/CollectTimerChestFeature.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family meters([](FeatureClasses& classes) {
    classes.add<CollectQuandrelFeature>("CollectQuandrelFeature");
    classes.add<CollectTimerChestFeature>("CollectTimerChestFeature");
});

} // namespace

} // namespace solvenna::engine
