// The switches and numbers of a game's <game_params> element, with the values that apply where it is silent.
// GameParams.cpp pairs each with its attribute. A list that is not configured is empty.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace solvenna {
// Declared only, since read takes it by reference; users of the parameters then need no XML
// header.
class Xml;
}

namespace solvenna::engine {

/// The values of `TypeSlotMover`.
struct ReelMoverTypes {
    // isCascading compares these as exact text, so a value that differs in case counts as another
    // mover.
    static constexpr std::string_view BASE = "base";
    static constexpr std::string_view BEZIER = "bezier";
    static constexpr std::string_view SEQUENCE = "sequence";
    // The one value for which isCascading holds. The win controller then does not announce a big
    // win at the last reel's stop.
    static constexpr std::string_view DOWN_SYMBOL = "downSymbol";
};

/// The values of `animationType`.
struct AnimationTypes {
    // The win controller answers this with a CWinAnimation, and adds a COverAnimation to it when
    // BigSymbol has entries.
    static constexpr std::string_view DEFAULT = "default";
    // The win controller answers this with an AnimationController, and leaves out its own
    // announcement of big wins.
    static constexpr std::string_view SIMPLE = "simple";
};

// The initializers below are the values for silent attributes, so changing one changes every game
// whose element leaves that attribute out.
struct GameParams {
    static GameParams read(const Xml& element);

    bool isCascading() const { return TypeSlotMover == ReelMoverTypes::DOWN_SYMBOL; }
    // False does not mean the default display: with a third value neither kind matches, and the
    // win controller creates no display.
    bool hasSimpleWinDisplay() const { return animationType == AnimationTypes::SIMPLE; }

    // Files and addresses
    std::string Src;
    std::string ExtraSrc;
    std::string Sounds;
    std::string Caption;
    std::string SpinURL;
    std::string ClearFeatures;
    std::string SelectURL;
    std::string BetsURL;
    std::string BonusURL;
    std::string GetJackpotURL;
    std::string Hilights;
    std::string Lines;
    std::string Hud;
    std::string CommonFreeRotationTable;

    // Lines, bets, auto spin
    bool NeedToSort = true;
    bool ShowLineButton = false;
    bool SoundPerEachLine = false;
    bool EnableStop = true;
    int AutoSpinNum = 100;
    bool LineButtonsClickable = false;
    // Starts with entries, unlike Wild or Scatter, which start empty.
    std::vector<int> AutoSpinsArray{10, 50, 100, 300, 500, 999};
    double LineCount = 0;
    bool IsWays = false;
    int waysCount = 0;
    bool decreasingWins = false;

    // Reels
    bool ShowSlowBackMoving = true;
    bool isPlayingStopAnimationPerWheel = false;
    bool SlotFireSoundForEachSlot = true;
    bool SlotReverseInFreeSpins = false;
    bool SlotFireAtBottom = false;
    double WheelsFPS = -1;
    int NearWinSymbol = 0;
    // Written out rather than taken from ReelMoverTypes::BASE, so the two texts have to change
    // together.
    std::string TypeSlotMover = "base";
    bool UseScaleRemovingWin = true;
    bool NewReelSequent = false;
    int SymbolForReelSequens = 0;
    double StartDelayBetweenSlots = 0;
    double AddDH = 0;
    double AddDHFreeSpin = -1;
    bool isMoveExtSymbol = false;
    bool useHardStop = false;
    bool IsGroupSymbols = false;
    bool isWinAnisRemoveStopAnis = false;
    double sequenceMoverSpeed = 2;
    double turboCoefficient = 5;

    // Symbols
    std::vector<int> BigSymbol;
    std::vector<int> Wild;
    std::vector<int> Scatter;
    std::vector<int> WildReelSymbol;
    int SymbolToAddFreespin = -1;
    bool HideMaskWildSymbol = false;
    bool HasWildsOnlyAni = false;
    bool symbolIdFromWheels = false;

    // Wins
    double WinEnumTime = 1.5;
    double WinWaitTime = 0;
    bool WinShowFirstAll = false;
    bool HideAnim = true;
    bool LinesUnderHud = false;
    bool Is3DSlot = false;
    bool WinTextAlignLeft = true;
    bool ISAddWinAnimationToDefaultSymbolsLayer = false;
    int BlinkTimes = 2;
    double BigWinRate = 15;
    double ExtraBigWinRate = 25;
    double MegaBigWinRate = 50;
    bool MaskLines = false;
    bool WinShowOneTimeInSpin = false;
    bool IsShowBonusWinInFreeSpins = false;
    bool hasInroWinAnis = false;
    std::string WinPerfixInAnimatedWinText = "WIN:";
    bool SkipMainAnimation = false;
    bool ShowLinesWhenAllWinAniIsShowing = true;
    bool doNotHaveBonusSymbolAnimation = false;
    // The same text as AnimationTypes::DEFAULT, and it must stay so: the win controller compares
    // against that constant both to choose the display and to decide whether to announce a big
    // win.
    std::string animationType = "default";

    // Sounds
    bool UseWildSound = true;
    bool NeedSpinSoundInFG = false;
    bool hasSmallWinSoundsPool = false;
    bool hasSpinBgSoundsPool = false;
    bool isPlyingSmallWinOnce = false;
    bool StopCollectSoundOnBalanceTickComplete = false;
    // Starts with the single entry -1, so testing for an empty list does not tell whether anything
    // was configured.
    std::vector<int> FreespinAlternativeIDs{-1};
    bool playSmallWinInFreeSpins = true;
    double mutedBackgroundSoundValueOnAutospins = 0;
    double mutedBackgroundSoundValueOnFreespins = 0;
    double mutedBackgroundSoundValueOnFeature = 0;

    // Free spins, respins, bonuses
    bool DiasableFreeRotationTable = false;
    std::vector<int> FreeSpinCount{5, 10, 15};
    // Holds the same default as FreeSpinCount but is a list of its own, so an edit to one default
    // leaves the other as it was.
    std::vector<int> FreeSpinInFreeSpinsCount{5, 10, 15};
    bool IsHideHeaderWhileFreeSpins = true;
    bool IsHideJackpotWhileFreeSpins = false;
    bool ParseWheelsForClickMeFuture = false;
    int GambleId = 1;
    bool FreeSpinsInFreeSpins = false;
    int numberOfRespins = 3;
    bool useNewRespinsHud = false;
    bool HudAboveFreespins = false;
    bool UseTxtWinFromHudInFreeSpins = false;
    bool hideHudOnRestore = false;
    bool useCommonJackpotFeature = false;
    bool freespinsResultPopupIncreasingWin = true;

    // Layout, frame rates
    double MainAniFPS = 31;
    double AnimationFPS = 31;
    double WinAniFPS = 31;
    double FreeRotationBGFPS = 31;
    double R2FPS = 31;
    bool AnimatedBackgroundOnTop = true;
    bool hideWinOnCollect = false;
    bool IsUnderHud = true;
    double FeaturePanelMargin = 0;
    bool HudAboveHeader = false;
    int HudColor = 0;
    // How far FeaturePanel slides down from its closed height. With 60 the clip's y goes from
    // hiddenY_ to hiddenY_ + 60; with 0 the panel counts as shown but does not move.
    int featurePanelHeight = 0;

    // From <reel_sequent> and <groups>
    std::optional<double> MinSequence;
    // Either bound can be absent without the other, so each needs its own check before its value
    // is read.
    std::optional<double> MaxSequence;
    std::vector<std::string> NudgeGroups;
};

/// The running game's.
const GameParams& gameParams();

} // namespace solvenna::engine
