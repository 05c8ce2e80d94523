// The games that reveal picks level by level, on LevelPickGame.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/crandolph/CrandolphBonus.h"
#include "engine/games/slotgame/bonus/drossel/DrosselBonus.h"
#include "engine/games/slotgame/bonus/femberlo/FemberloBonus.h"
#include "engine/games/slotgame/bonus/traskell/TraskellBonus.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family pickGames([](BonusClasses& classes) {
    classes.add<CrandolphBonus>("CrandolphBonus");
    classes.add<DrosselBonus>("DrosselBonus");
    classes.add<FemberloBonus>("FemberloBonus");
    classes.add<TraskellBonus>("TraskellBonus");
});

} // namespace

} // namespace solvenna::engine
