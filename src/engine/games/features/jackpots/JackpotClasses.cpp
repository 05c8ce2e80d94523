// The jackpot displays of particular games, and the common one that may stand in for them.
#include "engine/games/features/jackpots/CommonJackpotFeature.h"
#include "engine/games/features/jackpots/JackpotPanelFeatures.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

const FeatureClasses::Family jackpotFeatures([](FeatureClasses& classes) {
    classes.add<CommonJackpotFeature>("CommonJackpotFeature");
    classes.add<RenquishJackpotFeature>("RenquishJackpotFeature");
    classes.add<ThornquayJackpotFeature>("ThornquayJackpotFeature");
    classes.add<WimbletoftJackpotFeature>("WimbletoftJackpotFeature");
});

} // namespace

} // namespace solvenna::engine
