// Wezzlin's bonus games.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/wezzlin/GrindomeBonus2.h"

namespace solvenna::engine {

namespace {

// The key is the class's own name, with no mention of Wezzlin, so a search for Wezzlin misses it.
const BonusClasses::Family wezzlinGames([](BonusClasses& classes) { classes.add<GrindomeBonus2>("GrindomeBonus2"); });

} // namespace

} // namespace solvenna::engine
