// The level wheels, on LevelWheelGame.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/thornquay/ThornquayBonus.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family levelWheels([](BonusClasses& classes) {
    classes.add<ThornquayBonus>("ThornquayBonus");
    classes.add<ThornquayBonus2>("ThornquayBonus2");
});

} // namespace

} // namespace solvenna::engine
