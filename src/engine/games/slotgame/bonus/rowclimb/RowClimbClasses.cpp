// The games that climb rows of targets.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/rowclimb/SolvennaSlotBonus.h"
#include "engine/games/slotgame/bonus/skedwyn/bonus2/SkedwynBonus2.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family rowClimbGames([](BonusClasses& classes) {
    classes.add<SolvennaSlotBonus>("SolvennaSlotBonus");
    classes.add<SolvennaSlotBonus2>("SolvennaSlotBonus2");
    classes.add<SkedwynBonus2>("SkedwynBonus2");
});

} // namespace

} // namespace solvenna::engine
