// Graumond's weapons for the heroes.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/graumond/GraumondBonus2.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family graumondGames([](BonusClasses& classes) { classes.add<GraumondBonus2>("GraumondBonus2"); });

} // namespace

} // namespace solvenna::engine
