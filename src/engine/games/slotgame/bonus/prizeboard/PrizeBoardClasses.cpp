// The boards of prizes, on PrizeBoardGame.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/morvique/MorviqueBonus.h"
#include "engine/games/slotgame/bonus/pennivale2/Pennivale2Bonus.h"
#include "engine/games/slotgame/bonus/renquish/bonus3/RenquishBonus.h"

namespace solvenna::engine {

namespace {

// The string is given apart from the type argument, so renaming a C++ class leaves the name it is
// added under as it was. A further board needs its header above and a line here.
const BonusClasses::Family prizeBoardGames([](BonusClasses& classes) {
    classes.add<MorviqueBonus>("MorviqueBonus");
    classes.add<Pennivale2Bonus>("Pennivale2Bonus");
    classes.add<RenquishBonus>("RenquishBonus");
});

} // namespace

} // namespace solvenna::engine
