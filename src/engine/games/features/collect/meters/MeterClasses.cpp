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

using enum FeaturePhase;
using enum FeatureRow::Options;

// Constructing this object registers the rows, and since it is a constant at namespace scope that
// happens during static initialisation, with no call from elsewhere. Code in the lambda therefore
// can't count on objects of other source files being constructed yet. The rows follow the class
// names, not their numbers.
const FeatureClasses::Family meters([](FeatureClasses& classes) {
    classes.add<CollectCouponFeature>({"CollectCouponFeature", METERS, 50, IN_PANEL});
    classes.add<CollectFreespinWinsFeature>({"CollectFreespinWinsFeature", METERS, 30, IN_PANEL, "CollectFreespins"});
    classes.add<CollectHobrenthFeature>({"CollectHobrenthFeature", METERS, 10, IN_PANEL});
    classes.add<CollectKessabyFeature>({"CollectKessabyFeature", METERS, 80, IN_PANEL});
    classes.add<CollectPastrovelFeature>({"CollectPastrovelFeature", METERS, 40, IN_PANEL, "CollectTable"});
    classes.add<CollectQuandrelFeature>({"CollectQuandrelFeature", METERS, 200, IN_PANEL});
    classes.add<CollectTimerChestFeature>({"CollectTimerChestFeature", FREE_SPINS_AND_RESPINS, 60, IN_PANEL});
    // The first string repeats the class's own FEATURE_CLASS_NAME by hand, as it does for
    // CollectWobberlinFeature; the compiler doesn't compare the two, so a rename has to change
    // both.
    classes.add<CollectTuvessleFeature>({"CollectTuvessleFeature", METERS, 230, IN_PANEL});
    classes.add<CollectWobberlinFeature>({"CollectWobberlinFeature", METERS, 320, IN_PANEL});
    // The last string is the name under which CollectTuvessleFeature is registered above, so a
    // rename there concerns this row too.
    classes.add<TuvessleMultiplierFeature>(
        {"TuvessleMultiplierFeature", METERS, 240, IN_PANEL, "CollectTuvessleFeature"});
});

} // namespace

} // namespace solvenna::engine
