// The features that any game may have: symbol changes, panels, frozen wilds and the bet pop-ups.
#include "engine/games/slotgame/features/ChangeBetPopups.h"
#include "engine/games/slotgame/features/ChangeSymbolsFeature.h"
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/FreezingWildFeature.h"
#include "engine/games/slotgame/features/JackpotFeature.h"
#include "engine/games/slotgame/features/MultiplyFeature.h"
#include "engine/games/slotgame/features/SelectSymbolsFeature.h"
#include "engine/games/slotgame/features/SplitFeature.h"
#include "engine/games/slotgame/features/TransformSymbolsFeature.h"
#include "engine/games/slotgame/features/WildFreespinsFeature.h"

namespace solvenna::engine {

namespace {

// Each call passes the table a pointer to a construct function, so no feature is made here. That
// function tries the known argument lists in order, the whole context first and no arguments last,
// and uses the first that the constructor accepts. A class added here must derive from CModule and
// fit one of those lists, or the build fails.
const FeatureClasses::Family commonFeatures([](FeatureClasses& classes) {
    classes.add<ChangeBetPopup>("ChangeBetPopup");
    // The yes/no pop-up is a class of its own with its own name, beside the plain one.
    classes.add<ChangeBetPopupYesNo>("ChangeBetPopupYesNo");
    classes.add<ChangeSymbolsFeature>("ChangeSymbolsFeature");
    classes.add<FreezingWildFeature>("FreezingWildFeature");
    classes.add<JackpotFeature>("JackpotFeature");
    classes.add<MultiplyFeature>("MultiplyFeature");
    classes.add<SelectSymbolsFeature>("SelectSymbolsFeature");
    classes.add<SplitFeature>("SplitFeature");
    classes.add<TransformSymbolsFeature>("TransformSymbolsFeature");
    classes.add<WildFreespinsFeature>("WildFreespinsFeature");
});

} // namespace

} // namespace solvenna::engine
