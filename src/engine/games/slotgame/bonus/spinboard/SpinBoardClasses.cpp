// The boards that win free spins, on FreeSpinBoardGame.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/orvendel/OrvendelBonus.h"
#include "engine/games/slotgame/bonus/skedwyn/bonus4/SkedwynBonus4.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family spinBoardGames([](BonusClasses& classes) {
    classes.add<OrvendelBonus>("OrvendelBonus");
    classes.add<SkedwynBonus4>("SkedwynBonus4");
});

} // namespace

} // namespace solvenna::engine
