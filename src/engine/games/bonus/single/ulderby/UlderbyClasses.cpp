// Ulderby's bonus games: the shooting gallery and the mini slot.
#include "engine/games/bonus/single/ulderby/bonus2/UlderbyBonus2.h"
#include "engine/games/bonus/single/ulderby/bonus5/UlderbyBonus5.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family ulderbyGames([](BonusClasses& classes) {
    classes.add<UlderbyBonus2>("UlderbyBonus2");
    classes.add<UlderbyBonus5>("UlderbyBonus5");
});

} // namespace

} // namespace solvenna::engine
