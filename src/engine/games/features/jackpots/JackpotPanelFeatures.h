// The games that show their jackpots in panels of their own, each a row of JackpotPanelFeature's rules.
#pragma once

#include "engine/games/features/jackpots/JackpotPanelFeature.h"

namespace solvenna::engine {

namespace renquish {
// Names of children in the feature's art, by which JackpotPanelFeature::init finds the clip of
// each panel.
inline constexpr std::string_view MC_JACKPOT_MINI = "mcJackpotMini";
inline constexpr std::string_view MC_JACKPOT_MAXI = "mcJackpotMaxi";
/// The jackpots' places among the amounts, the won flags and the feature data.
inline constexpr int ID_JACKPOT_MINI = 0;
inline constexpr int ID_JACKPOT_MAXI = 1;
inline constexpr double MIN_BET_FOR_JACKPOT_MINI = 1;
// The bet is compared with >=, so exactly 10 already enables this panel.
inline constexpr double MIN_BET_FOR_JACKPOT_MAXI = 10;
// The order counts: the base class uses a row's index to pick the amount, the won flag and the
// winner. With the rows swapped, the mini clip would show the maxi amount.
inline constexpr JackpotPanelRow PANELS[] = {{MC_JACKPOT_MINI, MIN_BET_FOR_JACKPOT_MINI},
                                             {MC_JACKPOT_MAXI, MIN_BET_FOR_JACKPOT_MAXI}};
// Stops the build if the rows and the ids no longer agree.
static_assert(PANELS[ID_JACKPOT_MINI].clip == MC_JACKPOT_MINI && PANELS[ID_JACKPOT_MAXI].clip == MC_JACKPOT_MAXI);
} // namespace renquish

namespace wimbletoft {
inline constexpr std::string_view MC_SMALL_JACKPOT = "mcSmallJackpot";
inline constexpr std::string_view MC_BIG_JACKPOT = "mcBigJackpot";
inline constexpr int ID_JACKPOT_SMALL = 0;
inline constexpr int ID_JACKPOT_BIG = 1;
inline constexpr double MIN_BET_FOR_SMALL_JACKPOT = 1;
inline constexpr double MIN_BET_FOR_BIG_JACKPOT = 10;
// Small first, to match the ids. A bet of 5 enables the small panel and leaves the big one
// disabled.
inline constexpr JackpotPanelRow PANELS[] = {{MC_SMALL_JACKPOT, MIN_BET_FOR_SMALL_JACKPOT},
                                             {MC_BIG_JACKPOT, MIN_BET_FOR_BIG_JACKPOT}};
static_assert(PANELS[ID_JACKPOT_SMALL].clip == MC_SMALL_JACKPOT && PANELS[ID_JACKPOT_BIG].clip == MC_BIG_JACKPOT);
} // namespace wimbletoft

namespace thornquay {
inline constexpr std::string_view MC_JACKPOT_PANEL = "mcJackpotPanel";
inline constexpr int ID_JACKPOT = 0;
inline constexpr double MIN_BET_FOR_JACKPOT = 10;
// With a single row, only the first amount of the list is shown, and further amounts are ignored.
inline constexpr JackpotPanelRow PANELS[] = {{MC_JACKPOT_PANEL, MIN_BET_FOR_JACKPOT}};
static_assert(PANELS[ID_JACKPOT].clip == MC_JACKPOT_PANEL);
} // namespace thornquay

// The base class keeps a reference to its rules, so they must outlive the feature, as a constant
// at namespace scope does. Fields not named here keep their defaults: an amount of 0 shows an
// empty text, and bonuses hide the art on the web only.
inline constexpr JackpotPanelFeatureRules RENQUISH_JACKPOT_RULES{
    .className = "RenquishJackpotFeature", .panels = renquish::PANELS, .asksLobbyButton = true};
// Departs from the defaults: an empty name leaves the former winner's name in place, the art is
// hidden in bonuses on phones too, and a change of winner sends no panel action.
inline constexpr JackpotPanelFeatureRules WIMBLETOFT_JACKPOT_RULES{.className = "WimbletoftJackpotFeature",
                                                                   .panels = wimbletoft::PANELS,
                                                                   .panel = {.showsZero = true, .testsNameFont = false},
                                                                   .hidesInBonusesEverywhere = true,
                                                                   .showsPanelAction = false};
inline constexpr JackpotPanelFeatureRules THORNQUAY_JACKPOT_RULES{.className = "ThornquayJackpotFeature",
                                                                  .panels = thornquay::PANELS};

class RenquishJackpotFeature final : public JackpotPanelFeature {
public:
    RenquishJackpotFeature() : JackpotPanelFeature(RENQUISH_JACKPOT_RULES) {}
};

class WimbletoftJackpotFeature final : public JackpotPanelFeature {
public:
    WimbletoftJackpotFeature() : JackpotPanelFeature(WIMBLETOFT_JACKPOT_RULES) {}
};

class ThornquayJackpotFeature final : public JackpotPanelFeature {
public:
    ThornquayJackpotFeature() : JackpotPanelFeature(THORNQUAY_JACKPOT_RULES) {}
};

} // namespace solvenna::engine
