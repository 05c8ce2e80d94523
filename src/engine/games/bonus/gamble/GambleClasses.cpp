// The red-or-black gamble.
#include "engine/games/bonus/gamble/GambleOn2Cards.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family gambles([](BonusClasses& classes) { classes.add<GambleOn2Cards>("GambleOn2Cards"); });

} // namespace

} // namespace solvenna::engine
