// The meters that collect from spin to spin, on CollectMeter.
#include "engine/games/features/collect/CollectCrandolphsFeature.h"
#include "engine/games/features/collect/CollectFemberloFeature.h"
#include "engine/games/features/collect/CollectKlenmarFeature.h"
#include "engine/games/features/collect/CollectTraskellFSFeature.h"
#include "engine/games/features/collect/CollectTrevaldeFeature.h"
#include "engine/games/features/collect/SindraloFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;
using enum FeatureRow::Options;

// Hands FeatureClasses one row for each meter class: its name, its phase, a number and the
// IN_PANEL option. The Collect classes belong to the METERS phase, SindraloFeature to
// FREE_SPINS_AND_RESPINS. For the Collect classes the name spelled here repeats the
// FEATURE_CLASS_NAME of the class's header, so a rename has to change both.
const FeatureClasses::Family collectors([](FeatureClasses& classes) {
    classes.add<CollectCrandolphsFeature>({"CollectCrandolphsFeature", METERS, 340, IN_PANEL});
    classes.add<CollectFemberloFeature>({"CollectFemberloFeature", METERS, 270, IN_PANEL});
    classes.add<CollectKlenmarFeature>({"CollectKlenmarFeature", METERS, 290, IN_PANEL});
    classes.add<CollectTraskellFSFeature>({"CollectTraskellFSFeature", METERS, 310, IN_PANEL});
    classes.add<CollectTrevaldeFeature>({"CollectTrevaldeFeature", METERS, 170, IN_PANEL});
    classes.add<SindraloFeature>({"SindraloFeature", FREE_SPINS_AND_RESPINS, 40, IN_PANEL});
});

} // namespace

} // namespace solvenna::engine
