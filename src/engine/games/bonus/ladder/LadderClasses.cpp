// The games that climb a ladder of stages, on StageLadder.
#include "engine/games/bonus/ladder/ClabbertBonus.h"
#include "engine/games/bonus/ladder/SindraloBonus3.h"
#include "engine/games/bonus/ladder/TrevaldeBonus4.h"
#include "engine/games/bonus/ladder/TuvessleBonus4.h"
#include "engine/slot/bonus/BonusClasses.h"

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
