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

using enum FeaturePhase;
using enum FeatureRow::Options;

// A constant at namespace scope, so its constructor runs during static initialization and is
// handed the function that adds the rows. Each name is a literal apart from the type, so renaming
// a class does not change the name it is listed under.
const FeatureClasses::Family chestMeters([](FeatureClasses& classes) {
    classes.add<BlenhookFeature>({"BlenhookFeature", HELD_AND_CHANGED_SYMBOLS, 200});
    // This row, CollectMovesFeature and CollectNoddlewickFeature carry a further string after the
    // options. The values go by position, so the options have to be spelled out before it.
    classes.add<CollectDaysFeature>({"CollectDaysFeature", METERS, 70, IN_PANEL, "CollectSpinsDaysFeature"});
    // A bare name, with no phase, number or options given here, unlike the other rows.
    classes.add<CollectEbbenhallFeature>("CollectEbbenhallFeature");
    classes.add<CollectFesterlynFeature>({"CollectFesterlynFeature", FREE_SPINS_AND_RESPINS, 20, IN_PANEL});
    classes.add<CollectMovesFeature>({"CollectMovesFeature", METERS, 130, IN_PANEL, "CollectSpinsMovesFeature"});
    classes.add<CollectMorviqueFeature>({"CollectMorviqueFeature", FREE_SPINS_AND_RESPINS, 190});
    classes.add<CollectNoddlewickFeature>(
        {"CollectNoddlewickFeature", METERS, 90, IN_PANEL, "CollectNoddlewicksFeature"});
    classes.add<CollectNoddlewickFeature2>({"CollectNoddlewickFeature2", METERS, 100, IN_PANEL});
    classes.add<CollectPennivale2Feature>({"CollectPennivale2Feature", HELD_AND_CHANGED_SYMBOLS, 10});
    classes.add<CollectRindlebackFeature>({"CollectRindlebackFeature", METERS, 190, IN_PANEL});
    // The options are flags joined with |; this row and CollectTraskellBonusFeature set both. The
    // numbers do not follow the order of the rows: 330 stands above 300.
    classes.add<CollectTolmerrinFeature>({"CollectTolmerrinFeature", METERS, 330, IN_PANEL | DRAWS_ON_HUD});
    classes.add<CollectTraskellBonusFeature>({"CollectTraskellBonusFeature", METERS, 300, IN_PANEL | DRAWS_ON_HUD});
    classes.add<CollectWezzlinFeature>({"CollectWezzlinFeature", METERS, 140, IN_PANEL});
});

} // namespace

} // namespace solvenna::engine
