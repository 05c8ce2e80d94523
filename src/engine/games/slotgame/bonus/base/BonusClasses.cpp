/*
 * Fills and searches the table from class names to functions that make bonus games. The
 * constructor adds the rows, and `create` looks a name up and calls its function with the scene,
 * so no game exists before it is asked for. A game made here has only its scene; it still needs
 * `init` with a host before it can run.
 */
#include "engine/games/slotgame/bonus/base/BonusClasses.h"

#include "engine/games/slotgame/bonus/brimvoltgrand/BrimvoltGrandBonus.h"
#include "engine/games/slotgame/bonus/crandolph/CrandolphBonus.h"
#include "engine/games/slotgame/bonus/dasterfolk/bonus4/DasterfolkBonus4.h"
#include "engine/games/slotgame/bonus/drossel/DrosselBonus.h"
#include "engine/games/slotgame/bonus/dundelark/DundelarkBonus.h"
#include "engine/games/slotgame/bonus/femberlo/FemberloBonus.h"
#include "engine/games/slotgame/bonus/gamble/GambleOn2Cards.h"
#include "engine/games/slotgame/bonus/gruntavel/GruntavelBonus.h"
#include "engine/games/slotgame/bonus/kevanthe/KevantheBonus.h"
#include "engine/games/slotgame/bonus/mirrowell/MirrowellBonus.h"
#include "engine/games/slotgame/bonus/morvique/MorviqueBonus.h"
#include "engine/games/slotgame/bonus/oblunde/OblundeBonus.h"
#include "engine/games/slotgame/bonus/orvendel/OrvendelBonus.h"
#include "engine/games/slotgame/bonus/pennivale2/Pennivale2Bonus.h"
#include "engine/games/slotgame/bonus/pobstrake/PobstrakeBonus.h"
#include "engine/games/slotgame/bonus/quillander/QuillanderBonus.h"
#include "engine/games/slotgame/bonus/renquish/bonus3/RenquishBonus.h"
#include "engine/games/slotgame/bonus/ruskabel/RuskabelBonus.h"
#include "engine/games/slotgame/bonus/skedwyn/bonus3/SkedwynBonus3.h"
#include "engine/games/slotgame/bonus/skedwyn/bonus4/SkedwynBonus4.h"
#include "engine/games/slotgame/bonus/traskell/TraskellBonus.h"
#include "engine/games/slotgame/bonus/wendrophe/WendropheBonus.h"
#include "engine/games/slotgame/bonus/yembrook/YembrookBonus.h"
#include "platform/core/Runtime.h"

namespace solvenna::engine {

BonusClasses& BONUS_CLASSES() {
    return runtime().state<BonusClasses>();
}

// The name must match exactly, case included. Each call makes a new game, and an unknown name
// gives an empty reference that the caller has to check.
Ref<BonusGame> BonusClasses::create(std::string_view className, Clip& scene) const {
    const auto found = factories_.find(className);
    return found == factories_.end() ? nullptr : found->second(scene);
}

// The strings are what configurations name, so renaming a C++ class must leave its string as it
// is. A repeated name changes nothing, because `emplace` keeps the first row.
BonusClasses::BonusClasses() {
    // One line for each game, in any order.
    add<QuillanderBonus>("QuillanderBonus");
    add<PobstrakeBonus>("PobstrakeBonus");
    add<KevantheBonus>("KevantheBonus");
    add<WendropheBonus>("WendropheBonus");
    add<RuskabelBonus>("RuskabelBonus");
    add<GruntavelBonus>("GruntavelBonus");
    add<YembrookBonus>("YembrookBonus");
    add<BrimvoltGrandBonus>("BrimvoltGrandBonus");
    add<SkedwynBonus3>("SkedwynBonus3");
    add<CrandolphBonus>("CrandolphBonus");
    add<DasterfolkBonus4>("DasterfolkBonus4");
    add<MorviqueBonus>("MorviqueBonus");
    add<OrvendelBonus>("OrvendelBonus");
    add<Pennivale2Bonus>("Pennivale2Bonus");
    // Its header lies under "bonus3", but the name carries no number: only the string counts for
    // the lookup, not the folder.
    add<RenquishBonus>("RenquishBonus");
    add<SkedwynBonus4>("SkedwynBonus4");
    add<DrosselBonus>("DrosselBonus");
    add<DundelarkBonus>("DundelarkBonus");
    // A second game of the same family needs a row and a name of its own, as with the two Skedwyn
    // rows.
    add<DundelarkBonus2>("DundelarkBonus2");
    add<MirrowellBonus>("MirrowellBonus");
    add<OblundeBonus>("OblundeBonus");
    add<FemberloBonus>("FemberloBonus");
    add<TraskellBonus>("TraskellBonus");
    add<GambleOn2Cards>("GambleOn2Cards");
}

} // namespace solvenna::engine
