// The games whose prize the server chooses at the start, on ServerChosenOption.
#include "engine/games/bonus/option/KlenmarBonus3.h"
#include "engine/games/bonus/option/PudrickBonus3.h"
#include "engine/games/bonus/option/trevalde/TrevaldeBonus2.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family serverChosenOptionGames([](BonusClasses& classes) {
    classes.add<KlenmarBonus3>("KlenmarBonus3");
    classes.add<PudrickBonus3>("PudrickBonus3");
    classes.add<TrevaldeBonus2>("TrevaldeBonus2");
});

} // namespace

} // namespace solvenna::engine
