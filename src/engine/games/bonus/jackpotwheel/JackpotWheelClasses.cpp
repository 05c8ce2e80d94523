// The wheels with jackpot sectors, on JackpotWheelGame.
#include "engine/games/bonus/jackpotwheel/RenquishWheelBonus.h"
#include "engine/games/bonus/jackpotwheel/WimbletoftWheelBonus.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family jackpotWheels([](BonusClasses& classes) {
    classes.add<RenquishWheelBonus>("RenquishWheelBonus");
    classes.add<WimbletoftWheelBonus>("WimbletoftWheelBonus");
});

} // namespace

} // namespace solvenna::engine
