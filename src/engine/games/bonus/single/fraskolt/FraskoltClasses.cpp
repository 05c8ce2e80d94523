// Fraskolt's rounds of three picks.
#include "engine/games/bonus/single/fraskolt/FraskoltBonus2.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family fraskoltGames([](BonusClasses& classes) { classes.add<FraskoltBonus2>("FraskoltBonus2"); });

} // namespace

} // namespace solvenna::engine
