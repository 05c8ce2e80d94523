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

const FeatureClasses::Family collectors([](FeatureClasses& classes) {
    classes.add<CollectCrandolphsFeature>("CollectCrandolphsFeature");
    classes.add<CollectFemberloFeature>("CollectFemberloFeature");
    classes.add<CollectKlenmarFeature>("CollectKlenmarFeature");
    classes.add<CollectTraskellFSFeature>("CollectTraskellFSFeature");
    classes.add<CollectTrevaldeFeature>("CollectTrevaldeFeature");
    classes.add<SindraloFeature>("SindraloFeature");
});

} // namespace

} // namespace solvenna::engine
