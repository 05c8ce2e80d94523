// Hextraly's berry pick.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/hextraly/HextralyBonus2.h"

namespace solvenna::engine {

namespace {

// Being in an unnamed namespace, this constant can be named only within its own source file.
const BonusClasses::Family hextralyGames([](BonusClasses& classes) { classes.add<HextralyBonus2>("HextralyBonus2"); });

} // namespace

} // namespace solvenna::engine
