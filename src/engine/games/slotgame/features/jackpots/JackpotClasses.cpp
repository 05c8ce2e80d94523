// The jackpot displays of particular games, and the common one that may stand in for them.
#include "engine/games/slotgame/features/FeatureClasses.h"
#include "engine/games/slotgame/features/jackpots/CommonJackpotFeature.h"
#include "engine/games/slotgame/features/jackpots/JackpotPanelFeatures.h"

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
