// Graumond's weapons for the heroes.
#include "engine/games/bonus/single/graumond/GraumondBonus2.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family graumondGames([](BonusClasses& classes) { classes.add<GraumondBonus2>("GraumondBonus2"); });

} // namespace

} // namespace solvenna::engine
