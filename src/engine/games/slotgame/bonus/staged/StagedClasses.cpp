// The games that run their parts one after another in one scene, on StagedBonusGame.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/quorlash/QuorlashBonus.h"
#include "engine/games/slotgame/bonus/staged/TwoPartPickVariants.h"
#include "engine/games/slotgame/bonus/tobbrick/TobbrickBonus.h"
#include "engine/games/slotgame/bonus/vormanda/VormandaBonus.h"
#include "engine/games/slotgame/bonus/wistrane/bonus2/WistraneBonus2.h"
#include "engine/games/slotgame/bonus/wistrane/bonus3/WistraneBonus3.h"

namespace solvenna::engine {

namespace {

// The lambda gets the table as its argument and adds one entry per class. The eight names differ,
// so no entry here competes with another. The template argument picks the type and the string is
// its key, and nothing but care in this list keeps the two in step.
const BonusClasses::Family stagedGames([](BonusClasses& classes) {
    // This game and the next two have no include named after them, unlike the other five.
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
