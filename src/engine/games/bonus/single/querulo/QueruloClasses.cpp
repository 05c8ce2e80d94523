// Querulo's bank pick.
#include "engine/games/bonus/single/querulo/QueruloBonus2.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family queruloGames([](BonusClasses& classes) { classes.add<QueruloBonus2>("QueruloBonus2"); });

} // namespace

} // namespace solvenna::engine
