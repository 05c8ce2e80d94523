// Fraskolt's rounds of three picks.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/fraskolt/FraskoltBonus2.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family fraskoltGames([](BonusClasses& classes) { classes.add<FraskoltBonus2>("FraskoltBonus2"); });

} // namespace

} // namespace solvenna::engine
