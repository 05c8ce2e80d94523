// The games of one pick whose other items then show decoys, on DecoyReveal.
#include "engine/games/bonus/decoy/FescornBonus.h"
#include "engine/games/bonus/decoy/FraskoltBonus3.h"
#include "engine/games/bonus/decoy/NauvrelBonus3.h"
#include "engine/games/bonus/decoy/OlvistreBonus2.h"
#include "engine/slot/bonus/BonusClasses.h"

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
