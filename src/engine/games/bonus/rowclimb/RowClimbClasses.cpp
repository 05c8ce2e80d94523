// The games that climb rows of targets.
#include "engine/games/bonus/rowclimb/SolvennaSlotBonus.h"
#include "engine/games/bonus/rowclimb/skedwyn/SkedwynBonus2.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family rowClimbGames([](BonusClasses& classes) {
    classes.add<SolvennaSlotBonus>("SolvennaSlotBonus");
    classes.add<SolvennaSlotBonus2>("SolvennaSlotBonus2");
    classes.add<SkedwynBonus2>("SkedwynBonus2");
});

} // namespace

} // namespace solvenna::engine
