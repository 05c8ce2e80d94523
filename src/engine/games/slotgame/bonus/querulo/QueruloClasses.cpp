// Querulo's bank pick.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/querulo/QueruloBonus2.h"

namespace solvenna::engine {

namespace {

// The name is a literal of its own, so renaming the class does not change what it is added under.
const BonusClasses::Family queruloGames([](BonusClasses& classes) { classes.add<QueruloBonus2>("QueruloBonus2"); });

} // namespace

} // namespace solvenna::engine
