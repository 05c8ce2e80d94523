// The games that pick one item over the reels, on SelectItemGame.
#include "engine/games/bonus/selectitem/QuimbrelBonus.h"
#include "engine/games/bonus/selectitem/SelvauntBonus.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family selectItemGames([](BonusClasses& classes) {
    classes.add<QuimbrelBonus>("QuimbrelBonus");
    classes.add<SelvauntBonus>("SelvauntBonus");
});

} // namespace

} // namespace solvenna::engine
