// Ulderby's bonus games.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/ulderby/bonus5/UlderbyBonus5.h"

namespace solvenna::engine {

namespace {

// The lambda has one entry; a further game of Ulderby's needs its header above and another add
// call.
const BonusClasses::Family ulderbyGames([](BonusClasses& classes) { classes.add<UlderbyBonus5>("UlderbyBonus5"); });

} // namespace

} // namespace solvenna::engine
