// Dasterfolk's click-me chooser.
#include "engine/games/bonus/single/dasterfolk/clickme/DasterfolkClickMeBonus.h"
#include "engine/slot/bonus/BonusClasses.h"

namespace solvenna::engine {

namespace {

// The constant matters for its constructor, which receives the function that adds the chooser to
// the classes by name.
const BonusClasses::Family clickMeGames([](BonusClasses& classes) {
    classes.add<DasterfolkClickMeBonus>("DasterfolkClickMeBonus");
});

} // namespace

} // namespace solvenna::engine
