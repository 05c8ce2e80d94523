// The red-or-black gamble.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/gamble/GambleOn2Cards.h"

namespace solvenna::engine {

namespace {

// The template argument gives the class and the text its key, so a row needs both.
const BonusClasses::Family gambles([](BonusClasses& classes) { classes.add<GambleOn2Cards>("GambleOn2Cards"); });

} // namespace

} // namespace solvenna::engine
