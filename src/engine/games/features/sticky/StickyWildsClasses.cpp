// The sticky wilds of free spins, on StickyWildsFeature, with the pop-ups of one of their games.
#include "engine/games/features/sticky/BrimvoltGrandStickyWildsFeature.h"
#include "engine/games/features/sticky/GruntavelStikyWildsFeature.h"
#include "engine/games/features/sticky/RuskabelStickyWildsFeature.h"
#include "engine/games/features/sticky/SprocklinStickyWildsFeature.h"
#include "engine/games/features/sticky/WendropheStickyWildsFeature.h"
#include "engine/games/features/sticky/WezzlinStickyWildsFeature.h"
#include "engine/games/features/sticky/YembrookStickyWildsFeature.h"
#include "engine/games/features/sticky/skedwyn/SkedwynPopups.h"
#include "engine/games/features/sticky/skedwyn/SkedwynStickyWildsFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;

// Registers each class under a string name, with a phase and a number. The object has internal
// linkage and no other code here uses it: constructing it is what hands the lambda over, so the
// entries depend on this translation unit being linked in. The compiler doesn't compare the string
// with the type, so a renamed class keeps its old registered name until the string is changed too.
const FeatureClasses::Family stickyWilds([](FeatureClasses& classes) {
    // The spelling "Stiky" matches FEATURE_CLASS_NAME, which the class's constructor also passes
    // to asset() for its mask clip.
    classes.add<GruntavelStikyWildsFeature>({"GruntavelStikyWildsFeature", HELD_AND_CHANGED_SYMBOLS, 120});
    classes.add<RuskabelStickyWildsFeature>({"RuskabelStickyWildsFeature", HELD_AND_CHANGED_SYMBOLS, 140});
    classes.add<BrimvoltGrandStickyWildsFeature>({"BrimvoltGrandStickyWildsFeature", WILDS, 70});
    classes.add<SkedwynPopups>({"SkedwynPopups", HELD_AND_CHANGED_SYMBOLS, 190});
    classes.add<SkedwynStickyWildsFeature>({"SkedwynStickyWildsFeature", HELD_AND_CHANGED_SYMBOLS, 180});
    classes.add<SprocklinStickyWildsFeature>({"SprocklinStickyWildsFeature", WILDS, 80});
    classes.add<WendropheStickyWildsFeature>({"WendropheStickyWildsFeature", WILDS, 120});
    classes.add<WezzlinStickyWildsFeature>({"WezzlinStickyWildsFeature", WILDS, 30});
    classes.add<YembrookStickyWildsFeature>({"YembrookStickyWildsFeature", WILDS, 40});
});

} // namespace

} // namespace solvenna::engine
