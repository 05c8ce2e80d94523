// The meters of chests, maps and stores by bet.
#include "engine/games/features/collect/chests/CollectDaysFeature.h"
#include "engine/games/features/collect/chests/CollectEbbenhallFeature.h"
#include "engine/games/features/collect/chests/CollectMovesFeature.h"
#include "engine/games/features/collect/chests/CollectTolmerrinFeature.h"
#include "engine/games/features/collect/chests/CollectTraskellBonusFeature.h"
#include "engine/games/features/collect/chests/CollectWezzlinFeature.h"
#include "engine/games/features/collect/chests/MaskMeters.h"
#include "engine/games/features/collect/chests/ThreeChestMeters.h"
#include "engine/games/features/collect/chests/blenhook/BlenhookFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family chestMeters([](FeatureClasses& classes) {
    classes.add<BlenhookFeature>("BlenhookFeature");
    classes.add<CollectDaysFeature>("CollectDaysFeature");
    classes.add<CollectEbbenhallFeature>("CollectEbbenhallFeature");
    classes.add<CollectFesterlynFeature>("CollectFesterlynFeature");
    classes.add<CollectMovesFeature>("CollectMovesFeature");
    classes.add<CollectMorviqueFeature>("CollectMorviqueFeature");
    classes.add<CollectNoddlewickFeature>("CollectNoddlewickFeature");
    classes.add<CollectNoddlewickFeature2>("CollectNoddlewickFeature2");
    classes.add<CollectPennivale2Feature>("CollectPennivale2Feature");
    classes.add<CollectRindlebackFeature>("CollectRindlebackFeature");
    classes.add<CollectTolmerrinFeature>("CollectTolmerrinFeature");
    classes.add<CollectTraskellBonusFeature>("CollectTraskellBonusFeature");
    classes.add<CollectWezzlinFeature>("CollectWezzlinFeature");
});

} // namespace

} // namespace solvenna::engine
