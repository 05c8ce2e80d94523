// Dovrinth's choice of symbols, a game of no family.
#include "engine/games/bonus/single/dovrinthslot/DovrinthBonus2.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family dovrinthGames([](BonusClasses& classes) { classes.add<DovrinthBonus2>("DovrinthBonus2"); });

} // namespace

} // namespace solvenna::engine
