// The meters that are worth coins, on CoinMeter, and those that hold a spin's end for a show of their own.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/meters/CollectCouponFeature.h"
#include "engine/games/slotgame/features/meters/CollectFreespinWinsFeature.h"
#include "engine/games/slotgame/features/meters/CollectHobrenthFeature.h"
#include "engine/games/slotgame/features/meters/CollectKessabyFeature.h"
#include "engine/games/slotgame/features/meters/CollectPastrovelFeature.h"
#include "engine/games/slotgame/features/meters/CollectQuandrelFeature.h"
#include "engine/games/slotgame/features/meters/CollectTimerChestFeature.h"
#include "engine/games/slotgame/features/meters/CollectTuvessleFeature.h"
#include "engine/games/slotgame/features/meters/CollectWobberlinFeature.h"
#include "engine/games/slotgame/features/meters/TuvessleMultiplierFeature.h"

namespace solvenna::engine {

namespace {

// Gives FeatureClasses::Family one function that adds ten meter classes, each under a string equal
// to its C++ name. The constant has internal linkage, so no other source file can refer to it, and
// constructing it is its whole use. If this object file is linked from a static library, something
// else has to draw it in, or the ten names are never added.
const FeatureClasses::Family meters([](FeatureClasses& classes) {
    // The compiler checks the class but not the string beside it, so a renamed class needs its
    // string considered separately.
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
