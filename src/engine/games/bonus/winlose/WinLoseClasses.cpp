// The games that open things until the server says finish, and then say whether the player won.
#include "engine/games/bonus/winlose/StrombleBonus2.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family winLoseGames([](BonusClasses& classes) {
    classes.add<ImbroshBonus2>("ImbroshBonus2");
    classes.add<StrombleBonus2>("StrombleBonus2");
});

} // namespace

} // namespace solvenna::engine
