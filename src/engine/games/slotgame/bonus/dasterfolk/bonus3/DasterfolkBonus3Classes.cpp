// Dasterfolk's pumpkin patch.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/dasterfolk/bonus3/DasterfolkBonus3.h"

namespace solvenna::engine {

namespace {

// This constant is built during static initialisation; its function adds the game under its class
// name.
const BonusClasses::Family dasterfolkGames([](BonusClasses& classes) {
    classes.add<DasterfolkBonus3>("DasterfolkBonus3");
});

} // namespace

} // namespace solvenna::engine
