// The games that climb a ladder of stages, on StageLadder.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/ladder/ClabbertBonus.h"
#include "engine/games/slotgame/bonus/ladder/SindraloBonus3.h"
#include "engine/games/slotgame/bonus/ladder/TrevaldeBonus4.h"
#include "engine/games/slotgame/bonus/ladder/TuvessleBonus4.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family ladderGames([](BonusClasses& classes) {
    classes.add<ClabbertBonus>("ClabbertBonus");
    classes.add<SindraloBonus3>("SindraloBonus3");
    classes.add<TrevaldeBonus4>("TrevaldeBonus4");
    classes.add<TuvessleBonus4>("TuvessleBonus4");
});

} // namespace

} // namespace solvenna::engine
