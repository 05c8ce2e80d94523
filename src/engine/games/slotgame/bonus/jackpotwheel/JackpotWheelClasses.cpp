// The wheels with jackpot sectors, on JackpotWheelGame.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/renquish/bonus4/RenquishWheelBonus.h"
#include "engine/games/slotgame/bonus/wimbletoft/WimbletoftWheelBonus.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family jackpotWheels([](BonusClasses& classes) {
    classes.add<RenquishWheelBonus>("RenquishWheelBonus");
    classes.add<WimbletoftWheelBonus>("WimbletoftWheelBonus");
});

} // namespace

} // namespace solvenna::engine
