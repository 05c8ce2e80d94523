// Dasterfolk's pumpkin patch.
#include "engine/games/bonus/single/dasterfolk/bonus3/DasterfolkBonus3.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

// Building this namespace-level object hands over the function that registers the game class under
// its name at start-up.
const BonusClasses::Family dasterfolkGames([](BonusClasses& classes) {
    classes.add<DasterfolkBonus3>("DasterfolkBonus3");
});

} // namespace

} // namespace solvenna::engine
