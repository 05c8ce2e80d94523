// The pick games played on the stopped reels.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/onreel/OnReelPickGame.h"

namespace solvenna::engine {

namespace {

const BonusClasses::Family onReelGames([](BonusClasses& classes) {
    classes.add<KlenmarBonus2>("KlenmarBonus2");
    classes.add<TuvessleBonus2>("TuvessleBonus2");
});

} // namespace

} // namespace solvenna::engine
