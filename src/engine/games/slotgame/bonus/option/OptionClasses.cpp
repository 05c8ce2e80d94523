// The games whose prize the server chooses at the start, on ServerChosenOption.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/klenmar/bonus3/KlenmarBonus3.h"
#include "engine/games/slotgame/bonus/pudrick/PudrickBonus3.h"
#include "engine/games/slotgame/bonus/trevalde/bonus2/TrevaldeBonus2.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family serverChosenOptionGames([](BonusClasses& classes) {
    classes.add<KlenmarBonus3>("KlenmarBonus3");
    classes.add<PudrickBonus3>("PudrickBonus3");
    classes.add<TrevaldeBonus2>("TrevaldeBonus2");
});

} // namespace

} // namespace solvenna::engine
