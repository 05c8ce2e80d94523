// The games of one pick, on PickOneBonus.
#include "engine/games/bonus/pickone/BrimvoltGrandBonus.h"
#include "engine/games/bonus/pickone/GruntavelBonus.h"
#include "engine/games/bonus/pickone/KevantheBonus.h"
#include "engine/games/bonus/pickone/PobstrakeBonus.h"
#include "engine/games/bonus/pickone/QuillanderBonus.h"
#include "engine/games/bonus/pickone/RuskabelBonus.h"
#include "engine/games/bonus/pickone/SkedwynBonus3.h"
#include "engine/games/bonus/pickone/WendropheBonus.h"
#include "engine/games/bonus/pickone/YembrookBonus.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

// Registration happens as a side effect of constructing this object during static initialisation;
// nothing here uses it by name. If this were put in a static library, the linker could drop it
// unless something else pulled it in. Each class is added under a string equal to its own name, so
// a new game needs its include and a line here.
const BonusClasses::Family pickOneGames([](BonusClasses& classes) {
    classes.add<BrimvoltGrandBonus>("BrimvoltGrandBonus");
    classes.add<GruntavelBonus>("GruntavelBonus");
    classes.add<KevantheBonus>("KevantheBonus");
    classes.add<PobstrakeBonus>("PobstrakeBonus");
    classes.add<QuillanderBonus>("QuillanderBonus");
    classes.add<RuskabelBonus>("RuskabelBonus");
    classes.add<SkedwynBonus3>("SkedwynBonus3");
    classes.add<WendropheBonus>("WendropheBonus");
    classes.add<YembrookBonus>("YembrookBonus");
});

} // namespace

} // namespace solvenna::engine
