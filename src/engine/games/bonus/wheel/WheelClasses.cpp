// The wheels that win free spins, on FreeSpinWheelGame.
#include "engine/games/bonus/wheel/DundelarkBonus.h"
#include "engine/games/bonus/wheel/MirrowellBonus.h"
#include "engine/games/bonus/wheel/OblundeBonus.h"
#include "engine/games/bonus/wheel/dasterfolk/DasterfolkBonus4.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

// Constructed during static initialization with the function that adds the wheel games under their
// names. Nothing else here refers to it. A further wheel game needs its own `add` line and its
// header among the includes.
const BonusClasses::Family wheelGames([](BonusClasses& classes) {
    classes.add<DasterfolkBonus4>("DasterfolkBonus4");
    classes.add<DundelarkBonus>("DundelarkBonus");
    classes.add<DundelarkBonus2>("DundelarkBonus2");
    classes.add<MirrowellBonus>("MirrowellBonus");
    classes.add<OblundeBonus>("OblundeBonus");
});

} // namespace

} // namespace solvenna::engine
