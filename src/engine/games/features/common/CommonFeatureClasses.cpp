// The features that any game may have: symbol changes, panels, frozen wilds and the bet pop-ups.
#include "engine/games/features/common/ChangeBetPopups.h"
#include "engine/games/features/common/ChangeSymbolsFeature.h"
#include "engine/games/features/common/FreezingWildFeature.h"
#include "engine/games/features/common/JackpotFeature.h"
#include "engine/games/features/common/MultiplyFeature.h"
#include "engine/games/features/common/SelectSymbolsFeature.h"
#include "engine/games/features/common/SplitFeature.h"
#include "engine/games/features/common/TransformSymbolsFeature.h"
#include "engine/games/features/common/WildFreespinsFeature.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;
using enum FeatureRow::Options;

// The constant is here for its constructor, which is handed the function that adds the rows;
// nothing else below refers to it. Each row ties a class to a name and a phase. The rows stand in
// the order of their names, not of their numbers: 10 occurs under three phases, while the seven
// METERS rows all have different ones.
const FeatureClasses::Family commonFeatures([](FeatureClasses& classes) {
    // The name is the same as the class's FEATURE_CLASS_NAME, by which the pop-up finds its art.
    classes.add<ChangeBetPopup>({"ChangeBetPopup", BET_AND_JACKPOTS, 10});
    classes.add<ChangeBetPopupYesNo>({"ChangeBetPopupYesNo", BET_QUESTION, 10});
    classes.add<ChangeSymbolsFeature>({"ChangeSymbolsFeature", METERS, 120});
    classes.add<FreezingWildFeature>({"FreezingWildFeature", METERS, 280, IN_PANEL});
    classes.add<JackpotFeature>({"JackpotFeature", METERS, 260, IN_PANEL});
    classes.add<MultiplyFeature>({"MultiplyFeature", METERS, 60, IN_PANEL, "multipleFeature"});
    classes.add<SelectSymbolsFeature>({"SelectSymbolsFeature", METERS, 110});
    classes.add<SplitFeature>({"SplitFeature", METERS, 250, IN_PANEL});
    // The fields are filled by position, so a 0 for no options has to stand before the name that
    // follows.
    classes.add<TransformSymbolsFeature>({"TransformSymbolsFeature", METERS, 180, 0, "CollectTrevaldeFeature"});
    classes.add<WildFreespinsFeature>({"WildFreespinsFeature", FREE_SPINS_AND_RESPINS, 10});
});

} // namespace

} // namespace solvenna::engine
