// The pick games played on the stopped reels.
#include "engine/games/bonus/onreel/OnReelPickGame.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family onReelGames([](BonusClasses& classes) {
    classes.add<KlenmarBonus2>("KlenmarBonus2");
    classes.add<TuvessleBonus2>("TuvessleBonus2");
});

} // namespace

} // namespace solvenna::engine
