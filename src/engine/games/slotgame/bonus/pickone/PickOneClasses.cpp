// The games of one pick, on PickOneBonus.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/brimvoltgrand/BrimvoltGrandBonus.h"
#include "engine/games/slotgame/bonus/gruntavel/GruntavelBonus.h"
#include "engine/games/slotgame/bonus/kevanthe/KevantheBonus.h"
#include "engine/games/slotgame/bonus/pobstrake/PobstrakeBonus.h"
#include "engine/games/slotgame/bonus/quillander/QuillanderBonus.h"
#include "engine/games/slotgame/bonus/ruskabel/RuskabelBonus.h"
#include "engine/games/slotgame/bonus/skedwyn/bonus3/SkedwynBonus3.h"
#include "engine/games/slotgame/bonus/wendrophe/WendropheBonus.h"
#include "engine/games/slotgame/bonus/yembrook/YembrookBonus.h"

namespace solvenna::engine {

namespace {

// Each row pairs a class with the text it is added under, and here the two match. A new game of
// this kind needs its header included above and a row in this list.
const BonusClasses::Family pickOneGames([](BonusClasses& classes) {
    classes.add<BrimvoltGrandBonus>("BrimvoltGrandBonus");
    classes.add<GruntavelBonus>("GruntavelBonus");
    // This class adds no code to QuillanderBonus, yet has a row of its own so that its name is
    // known too.
    classes.add<KevantheBonus>("KevantheBonus");
    classes.add<PobstrakeBonus>("PobstrakeBonus");
    classes.add<QuillanderBonus>("QuillanderBonus");
    classes.add<RuskabelBonus>("RuskabelBonus");
    classes.add<SkedwynBonus3>("SkedwynBonus3");
    classes.add<WendropheBonus>("WendropheBonus");
    // The template argument needs the full class, so a forward declaration would not replace the
    // header.
    classes.add<YembrookBonus>("YembrookBonus");
});

} // namespace

} // namespace solvenna::engine
