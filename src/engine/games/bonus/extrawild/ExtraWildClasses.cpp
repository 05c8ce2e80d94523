// The games that show the extra wild of their free spins, on ExtraWildGame.
#include "engine/games/bonus/extrawild/ExtraWildGames.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family extraWildGames([](BonusClasses& classes) {
    classes.add<HaskivoBonus>("HaskivoBonus");
    classes.add<HobrenthBonus2>("HobrenthBonus2");
});

} // namespace

} // namespace solvenna::engine
