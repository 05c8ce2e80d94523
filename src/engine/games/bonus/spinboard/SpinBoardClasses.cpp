// The boards that win free spins, on FreeSpinBoardGame.
#include "engine/games/bonus/spinboard/OrvendelBonus.h"
#include "engine/games/bonus/spinboard/SkedwynBonus4.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family spinBoardGames([](BonusClasses& classes) {
    classes.add<OrvendelBonus>("OrvendelBonus");
    classes.add<SkedwynBonus4>("SkedwynBonus4");
});

} // namespace

} // namespace solvenna::engine
