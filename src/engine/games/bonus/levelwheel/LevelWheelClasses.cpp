// The level wheels, on LevelWheelGame.
#include "engine/games/bonus/levelwheel/ThornquayBonus.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family levelWheels([](BonusClasses& classes) {
    classes.add<ThornquayBonus>("ThornquayBonus");
    classes.add<ThornquayBonus2>("ThornquayBonus2");
});

} // namespace

} // namespace solvenna::engine
