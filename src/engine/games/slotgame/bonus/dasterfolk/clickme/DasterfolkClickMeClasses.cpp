// Dasterfolk's click-me chooser.
#include "engine/games/slotgame/bonus/base/BonusClasses.h"
#include "engine/games/slotgame/bonus/dasterfolk/clickme/DasterfolkClickMeBonus.h"

namespace solvenna::engine {

namespace {

// The text is a key of its own: renaming the class in C++ does not change it.
const BonusClasses::Family clickMeGames([](BonusClasses& classes) {
    classes.add<DasterfolkClickMeBonus>("DasterfolkClickMeBonus");
});

} // namespace

} // namespace solvenna::engine
