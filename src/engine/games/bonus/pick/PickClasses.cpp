// The pick games, on PickGame: those that reveal picks level by level on LevelPickGame, Hextraly's berries and
// Wezzlin's boxes.
#include "engine/games/bonus/pick/crandolph/CrandolphBonus.h"
#include "engine/games/bonus/pick/drossel/DrosselBonus.h"
#include "engine/games/bonus/pick/femberlo/FemberloBonus.h"
#include "engine/games/bonus/pick/hextraly/HextralyBonus2.h"
#include "engine/games/bonus/pick/traskell/TraskellBonus.h"
#include "engine/games/bonus/pick/wezzlin/GrindomeBonus2.h"
#include "engine/slot/bonus/BonusClasses.h"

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
