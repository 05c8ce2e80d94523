// The games that pick one item over the reels, on SelectItemGame.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/quimbrel/QuimbrelBonus.h"
#include "engine/games/slotgame/bonus/selvaunt/SelvauntBonus.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family selectItemGames([](BonusClasses& classes) {
    classes.add<QuimbrelBonus>("QuimbrelBonus");
    classes.add<SelvauntBonus>("SelvauntBonus");
});

} // namespace

} // namespace solvenna::engine
