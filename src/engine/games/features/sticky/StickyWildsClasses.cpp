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

const FeatureClasses::Family stickyWilds([](FeatureClasses& classes) {
    classes.add<GruntavelStikyWildsFeature>("GruntavelStikyWildsFeature");
    classes.add<RuskabelStickyWildsFeature>("RuskabelStickyWildsFeature");
    classes.add<BrimvoltGrandStickyWildsFeature>("BrimvoltGrandStickyWildsFeature");
    classes.add<SkedwynPopups>("SkedwynPopups");
    classes.add<SkedwynStickyWildsFeature>("SkedwynStickyWildsFeature");
    classes.add<SprocklinStickyWildsFeature>("SprocklinStickyWildsFeature");
    classes.add<WendropheStickyWildsFeature>("WendropheStickyWildsFeature");
    classes.add<WezzlinStickyWildsFeature>("WezzlinStickyWildsFeature");
    classes.add<YembrookStickyWildsFeature>("YembrookStickyWildsFeature");
});

} // namespace

} // namespace solvenna::engine
