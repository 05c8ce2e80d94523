// The games that run their parts one after another in one scene, on StagedBonusGame.
#include "engine/games/bonus/staged/TwoPartPickVariants.h"
#include "engine/games/bonus/staged/quorlash/QuorlashBonus.h"
#include "engine/games/bonus/staged/tobbrick/TobbrickBonus.h"
#include "engine/games/bonus/staged/vormanda/VormandaBonus.h"
#include "engine/games/bonus/staged/wistrane/bonus2/WistraneBonus2.h"
#include "engine/games/bonus/staged/wistrane/bonus3/WistraneBonus3.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

// Its construction, at static initialisation, hands over the function that adds the games. Each
// entry ties a class to the string it is added under, so renaming a class does not by itself
// change that string. A further staged game needs its header included above and a line of its own
// here.
const BonusClasses::Family stagedGames([](BonusClasses& classes) {
    classes.add<BrimvoltBonus>("BrimvoltBonus");
    classes.add<GlimwhorlBonus>("GlimwhorlBonus");
    classes.add<OstrivalBonus>("OstrivalBonus");
    classes.add<QuorlashBonus>("QuorlashBonus");
    classes.add<TobbrickBonus>("TobbrickBonus");
    classes.add<VormandaBonus>("VormandaBonus");
    classes.add<WistraneBonus2>("WistraneBonus2");
    classes.add<WistraneBonus3>("WistraneBonus3");
});

} // namespace

} // namespace solvenna::engine
