// The pick games, on PickGame: those that reveal picks level by level on LevelPickGame, Hextraly's berries and
// Wezzlin's boxes.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/crandolph/CrandolphBonus.h"
#include "engine/games/slotgame/bonus/drossel/DrosselBonus.h"
#include "engine/games/slotgame/bonus/femberlo/FemberloBonus.h"
#include "engine/games/slotgame/bonus/hextraly/HextralyBonus2.h"
#include "engine/games/slotgame/bonus/traskell/TraskellBonus.h"
#include "engine/games/slotgame/bonus/wezzlin/GrindomeBonus2.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family pickGames([](BonusClasses& classes) {
    classes.add<CrandolphBonus>("CrandolphBonus");
    classes.add<DrosselBonus>("DrosselBonus");
    classes.add<FemberloBonus>("FemberloBonus");
    classes.add<GrindomeBonus2>("GrindomeBonus2");
    classes.add<HextralyBonus2>("HextralyBonus2");
    classes.add<TraskellBonus>("TraskellBonus");
});

} // namespace

} // namespace solvenna::engine
