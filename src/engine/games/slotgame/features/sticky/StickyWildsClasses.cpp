// The sticky wilds of free spins, on StickyWildsFeature, with the pop-ups of one of their games.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/GruntavelStikyWildsFeature.h"
#include "engine/games/slotgame/features/RuskabelStickyWildsFeature.h"
#include "engine/games/slotgame/features/brimvoltgrand/BrimvoltGrandStickyWildsFeature.h"
#include "engine/games/slotgame/features/skedwyn/SkedwynPopups.h"
#include "engine/games/slotgame/features/skedwyn/SkedwynStickyWildsFeature.h"
#include "engine/games/slotgame/features/sprocklin/SprocklinStickyWildsFeature.h"
#include "engine/games/slotgame/features/wendrophe/WendropheStickyWildsFeature.h"
#include "engine/games/slotgame/features/wezzlin/WezzlinStickyWildsFeature.h"
#include "engine/games/slotgame/features/yembrook/YembrookStickyWildsFeature.h"

namespace solvenna::engine {

namespace {

// Gives FeatureClasses::Family one function that adds nine classes under their own names, eight
// for sticky wilds and one for pop-ups. Each name is tied to a concrete class; what sets a game
// apart lies in that class, as with Sprocklin, which passes a constant set of rules to
// StickyWildsFeature.
const FeatureClasses::Family stickyWilds([](FeatureClasses& classes) {
    // The spelling is the same in class and string. Changing the string changes the name the class
    // is entered under.
    classes.add<GruntavelStikyWildsFeature>("GruntavelStikyWildsFeature");
    classes.add<RuskabelStickyWildsFeature>("RuskabelStickyWildsFeature");
    classes.add<BrimvoltGrandStickyWildsFeature>("BrimvoltGrandStickyWildsFeature");
    // The pop-ups are a class of their own, entered apart from the game's sticky wilds on the next
    // line.
    classes.add<SkedwynPopups>("SkedwynPopups");
    classes.add<SkedwynStickyWildsFeature>("SkedwynStickyWildsFeature");
    classes.add<SprocklinStickyWildsFeature>("SprocklinStickyWildsFeature");
    classes.add<WendropheStickyWildsFeature>("WendropheStickyWildsFeature");
    classes.add<WezzlinStickyWildsFeature>("WezzlinStickyWildsFeature");
    classes.add<YembrookStickyWildsFeature>("YembrookStickyWildsFeature");
});

} // namespace

} // namespace solvenna::engine
