// The meters of chests, maps and stores by bet.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/chests/CollectDaysFeature.h"
#include "engine/games/slotgame/features/chests/CollectEbbenhallFeature.h"
#include "engine/games/slotgame/features/chests/CollectMovesFeature.h"
#include "engine/games/slotgame/features/chests/CollectTolmerrinFeature.h"
#include "engine/games/slotgame/features/chests/CollectTraskellBonusFeature.h"
#include "engine/games/slotgame/features/chests/CollectWezzlinFeature.h"
#include "engine/games/slotgame/features/chests/MaskMeters.h"
#include "engine/games/slotgame/features/chests/ThreeChestMeters.h"
#include "engine/games/slotgame/features/chests/blenhook/BlenhookFeature.h"

namespace solvenna::engine {

namespace {

// The list has more classes than the file has feature headers, because some headers declare
// several meters. A new meter needs its own line here even when its header is already included.
const FeatureClasses::Family chestMeters([](FeatureClasses& classes) {
    classes.add<BlenhookFeature>("BlenhookFeature");
    classes.add<CollectDaysFeature>("CollectDaysFeature");
    classes.add<CollectEbbenhallFeature>("CollectEbbenhallFeature");
    classes.add<CollectFesterlynFeature>("CollectFesterlynFeature");
    classes.add<CollectMovesFeature>("CollectMovesFeature");
    classes.add<CollectMorviqueFeature>("CollectMorviqueFeature");
    // This class and the next differ only in the final 2, which has to stand in the type and in
    // the string alike. Without it in the second string, two classes would be added under one
    // name.
    classes.add<CollectNoddlewickFeature>("CollectNoddlewickFeature");
    classes.add<CollectNoddlewickFeature2>("CollectNoddlewickFeature2");
    // Here the 2 stands before the word Feature, not after it as in the line above.
    classes.add<CollectPennivale2Feature>("CollectPennivale2Feature");
    classes.add<CollectRindlebackFeature>("CollectRindlebackFeature");
    classes.add<CollectTolmerrinFeature>("CollectTolmerrinFeature");
    classes.add<CollectTraskellBonusFeature>("CollectTraskellBonusFeature");
    classes.add<CollectWezzlinFeature>("CollectWezzlinFeature");
});

} // namespace

} // namespace solvenna::engine
