// The wheels that win free spins, on FreeSpinWheelGame.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/dasterfolk/bonus4/DasterfolkBonus4.h"
#include "engine/games/slotgame/bonus/dundelark/DundelarkBonus.h"
#include "engine/games/slotgame/bonus/mirrowell/MirrowellBonus.h"
#include "engine/games/slotgame/bonus/oblunde/OblundeBonus.h"

namespace solvenna::engine {

namespace {

// Each wheel is added under the name of its class, written out as a literal, so the two can be
// changed apart from each other.
const BonusClasses::Family wheelGames([](BonusClasses& classes) {
    classes.add<DasterfolkBonus4>("DasterfolkBonus4");
    classes.add<DundelarkBonus>("DundelarkBonus");
    // Dundelark has two wheels, each with its own entry, though the includes name one header for
    // them.
    classes.add<DundelarkBonus2>("DundelarkBonus2");
    classes.add<MirrowellBonus>("MirrowellBonus");
    classes.add<OblundeBonus>("OblundeBonus");
});

} // namespace

} // namespace solvenna::engine
