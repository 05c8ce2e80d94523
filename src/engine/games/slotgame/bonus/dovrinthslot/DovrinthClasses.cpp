// Dovrinth's choice of symbols, a game of no family.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/dovrinthslot/DovrinthBonus2.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family dovrinthGames([](BonusClasses& classes) { classes.add<DovrinthBonus2>("DovrinthBonus2"); });

} // namespace

} // namespace solvenna::engine
