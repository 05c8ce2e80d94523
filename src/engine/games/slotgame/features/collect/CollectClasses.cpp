// The meters that collect from spin to spin, on CollectMeter.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/collect/CollectCrandolphsFeature.h"
#include "engine/games/slotgame/features/collect/CollectFemberloFeature.h"
#include "engine/games/slotgame/features/collect/CollectKlenmarFeature.h"
#include "engine/games/slotgame/features/collect/CollectTraskellFSFeature.h"
#include "engine/games/slotgame/features/collect/CollectTrevaldeFeature.h"
#include "engine/games/slotgame/features/collect/SindraloFeature.h"

namespace solvenna::engine {

namespace {

// Including a header does not add its class: each meter needs a line of its own here, with its
// name written out as a string.
const FeatureClasses::Family collectors([](FeatureClasses& classes) {
    classes.add<CollectCrandolphsFeature>("CollectCrandolphsFeature");
    classes.add<CollectFemberloFeature>("CollectFemberloFeature");
    classes.add<CollectKlenmarFeature>("CollectKlenmarFeature");
    // The chest meters add a CollectTraskellBonusFeature; only the FS in this name keeps the two
    // apart.
    classes.add<CollectTraskellFSFeature>("CollectTraskellFSFeature");
    classes.add<CollectTrevaldeFeature>("CollectTrevaldeFeature");
    // The one name in this list without the Collect prefix.
    classes.add<SindraloFeature>("SindraloFeature");
});

} // namespace

} // namespace solvenna::engine
