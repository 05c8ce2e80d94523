// The games of one pick whose other items then show decoys, on DecoyReveal.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/fescorn/FescornBonus.h"
#include "engine/games/slotgame/bonus/fraskolt/FraskoltBonus3.h"
#include "engine/games/slotgame/bonus/nauvrel/NauvrelBonus3.h"
#include "engine/games/slotgame/bonus/olvistre/OlvistreBonus2.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family decoyRevealGames([](BonusClasses& classes) {
    classes.add<FescornBonus>("FescornBonus");
    classes.add<FraskoltBonus3>("FraskoltBonus3");
    classes.add<NauvrelBonus3>("NauvrelBonus3");
    classes.add<OlvistreBonus2>("OlvistreBonus2");
});

} // namespace

} // namespace solvenna::engine
