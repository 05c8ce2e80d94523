// The boards of prizes, on PrizeBoardGame.
#include "engine/games/bonus/prizeboard/MorviqueBonus.h"
#include "engine/games/bonus/prizeboard/Pennivale2Bonus.h"
#include "engine/games/bonus/prizeboard/renquish/RenquishBonus.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

// Nothing refers to this constant by name; building it hands over the function that adds the
// boards. A new board needs its own line here, with its header included above.
const BonusClasses::Family prizeBoardGames([](BonusClasses& classes) {
    classes.add<MorviqueBonus>("MorviqueBonus");
    classes.add<Pennivale2Bonus>("Pennivale2Bonus");
    classes.add<RenquishBonus>("RenquishBonus");
});

} // namespace

} // namespace solvenna::engine
