// The jackpot displays of particular games, and the common one that may stand in for them.
#include "engine/games/features/jackpots/CommonJackpotFeature.h"
#include "engine/games/features/jackpots/JackpotPanelFeatures.h"
#include "engine/slot/features/FeatureClasses.h"

namespace solvenna::engine {

namespace {

using enum FeaturePhase;
using enum FeatureRow::Options;

const FeatureClasses::Family jackpotFeatures([](FeatureClasses& classes) {
    classes.add<CommonJackpotFeature>("CommonJackpotFeature");
    classes.add<RenquishJackpotFeature>({"RenquishJackpotFeature", BET_AND_JACKPOTS, 20, IN_PANEL | OWN_JACKPOT});
    classes.add<ThornquayJackpotFeature>({"ThornquayJackpotFeature", HELD_AND_CHANGED_SYMBOLS, 80});
    classes.add<WimbletoftJackpotFeature>({"WimbletoftJackpotFeature", BET_AND_JACKPOTS, 30, OWN_JACKPOT});
});

} // namespace

} // namespace solvenna::engine
