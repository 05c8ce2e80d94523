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

const FeatureClasses::Family commonFeatures([](FeatureClasses& classes) {
    classes.add<ChangeBetPopup>("ChangeBetPopup");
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
