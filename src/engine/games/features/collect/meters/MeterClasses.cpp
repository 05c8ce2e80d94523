// The meters that are worth coins, on CoinMeter, and those that hold a spin's end for a show of their own.
#include "engine/games/features/collect/meters/CollectCouponFeature.h"
#include "engine/games/features/collect/meters/CollectFreespinWinsFeature.h"
#include "engine/games/features/collect/meters/CollectHobrenthFeature.h"
#include "engine/games/features/collect/meters/CollectKessabyFeature.h"
#include "engine/games/features/collect/meters/CollectPastrovelFeature.h"
#include "engine/games/features/collect/meters/CollectQuandrelFeature.h"
#include "engine/games/features/collect/meters/CollectTimerChestFeature.h"
#include "engine/games/features/collect/meters/CollectTuvessleFeature.h"
#include "engine/games/features/collect/meters/CollectWobberlinFeature.h"
#include "engine/games/features/collect/meters/TuvessleMultiplierFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family meters([](FeatureClasses& classes) {
    classes.add<CollectCouponFeature>("CollectCouponFeature");
    classes.add<CollectFreespinWinsFeature>("CollectFreespinWinsFeature");
    classes.add<CollectHobrenthFeature>("CollectHobrenthFeature");
    classes.add<CollectKessabyFeature>("CollectKessabyFeature");
    classes.add<CollectPastrovelFeature>("CollectPastrovelFeature");
    classes.add<CollectQuandrelFeature>("CollectQuandrelFeature");
    classes.add<CollectTimerChestFeature>("CollectTimerChestFeature");
    classes.add<CollectTuvessleFeature>("CollectTuvessleFeature");
    classes.add<CollectWobberlinFeature>("CollectWobberlinFeature");
    classes.add<TuvessleMultiplierFeature>("TuvessleMultiplierFeature");
});

} // namespace

} // namespace solvenna::engine
