// The names of the sounds that games may carry, the ids of the sound groups, and the two pools that sounds rotate in.
#pragma once

#include <string>
#include <vector>

namespace solvenna::engine {

// Holds only static members, so it is used without an instance. The texts are plain names of
// sounds, and the constants give callers one place to take them from. What changes while a game
// runs is in State and in the counters behind the two id getters.
class CSoundsList {
public:
    /// Any int names a group; these lie apart from the small numbers that bonus games use for theirs.
    enum Group : int {
        // The rest count up from here, as far as 1018 for GROUP_RESPIN. An entry put in the middle
        // shifts the numbers of those that follow it.
        GROUP_SPIN = 1000,
        GROUP_REEL_STOP,
        GROUP_ANIMATIONS,
        GROUP_BG,
        GROUP_MAIN_BG,
        GROUP_AUTOSPIN_BG,
        GROUP_WIN,
        GROUP_LINE_ENUM,
        GROUP_FSES,
        GROUP_HUD,
        GROUP_COLLECT,
        GROUP_SLOT_FIRE,
        GROUP_BONUS_GAME,
        GROUP_FREE_SPIN_AMBIENT,
        GROUP_FREE_SPIN,
        GROUP_IDLE,
        GROUP_FEATURE,
        GROUP_FEATURE_BG,
        GROUP_RESPIN,
    };

    // Takes a number from 1 to 50 in Sounds(), both plain and with "_time": "Symbol7" and
    // "Symbol7_time".
    static constexpr const char* SYMBOL_PREFIX = "Symbol";
    // Takes a number as well, as in "Line12". LINES below is a name of its own, "Lines", and no
    // part of this series.
    static constexpr const char* LINE_PREFIX = "Line";
    // Goes after a free spin name: FREE_SPIN_END becomes "FreeSpinEndAlt". Sounds() spells the
    // three results out as literals, so a change here has to be made there too.
    static constexpr const char* FREE_SPIN_ALT_POSFIX = "Alt";

    // Buttons and tables
    static constexpr const char* WIN_TABLE = "WinTable";
    static constexpr const char* BUTTON_CLICK = "ButtonClick";
    static constexpr const char* BUTTON_BACK_CLICK = "ButtonBackClick";
    static constexpr const char* BUTTON_NEXT_CLICK = "ButtonNextClick";
    static constexpr const char* BUTTON_PREV_CLICK = "ButtonPrevClick";
    static constexpr const char* PAYTABLE_BUTTON_CLICK = "PaytableButtonClick";
    static constexpr const char* BET = "Bet";
    static constexpr const char* LINES = "Lines";
    static constexpr const char* BALANCE = "balance";
    static constexpr const char* GAMBLE = "gamble";
    // Text and constant share little here, so a search for one may not lead to the other.
    static constexpr const char* BUTTON_COLLECT_CLICK = "collect_game";

    // Spinning
    static constexpr const char* SPIN = "Spin";
    static constexpr const char* AUTO_SPIN = "AutoSpin";
    static constexpr const char* SPIN_TURBO = "SpinTurbo";
    static constexpr const char* BUTTON_AUTO_START_TOOGLE = "AutoPlayToogle";
    static constexpr const char* BUTTON_AUTO_START = "AutoPlayStart";
    static constexpr const char* BUTTON_AUTO_STOP = "AutoPlayStop";
    // Stands in Sounds() without a number, and is also the prefix for the index from
    // getSpinBgId(): index 2 makes "SpinBg2".
    static constexpr const char* SPIN_BG_PREFIX = "SpinBg";
    static constexpr const char* AUTOSPIN_BG = "AutospinBg";
    static constexpr const char* RESPIN_BG = "RespinBg";
    static constexpr const char* SYMBOL_STOP_AUTOSPIN = "symbolAutoSpinStop";

    // Wins
    static constexpr const char* BIG_WIN = "BigWin";
    static constexpr const char* MEDIUM_WIN = "MediumWin";
    // The base of the small win pool: the index from getSmallWinId() makes "SmallWin0",
    // "SmallWin1" and so on.
    static constexpr const char* SMALL_WIN = "SmallWin";
    static constexpr const char* BONUS_WIN = "BonusWin";
    static constexpr const char* SCATTER_WIN = "ScatterWin";
    static constexpr const char* LINE_WIN_ENUM = "LineWinEnum";
    static constexpr const char* AUTOSPIN_WIN_SOUND = "AutoSpinWinSound";
    static constexpr const char* FREESPIN_WIN_SOUND = "FreeSpinWinSound";
    static constexpr const char* JACKPOT_SOUND = "JackpotSound";
    static constexpr const char* GAME_JACKPOT = "GameJackpot";
    static constexpr const char* SYMBOL_HIDE_SOUND = "SymbolHide";

    // Free spins
    static constexpr const char* FREE_SPIN_AMBIENT = "FreeSpinAmbient";
    static constexpr const char* FREE_SPIN_END = "FreeSpinEnd";
    static constexpr const char* FREE_SPIN_INTRO = "FreeSpinIntro";
    // Has no "Alt" variant in Sounds(), unlike the three names above.
    static constexpr const char* FREE_SPIN_COLLECTED = "freeSpinCollected";

    // Anticipation
    static constexpr const char* SLOT_FIRE = "SlotFire";
    static constexpr const char* SLOT_FIRE_SUCCESSFUL = "SlotFireSuccessful";
    static constexpr const char* SLOT_FIRE_UNSUCCESSFUL = "SlotFireUnsuccessful";
    static constexpr const char* EXTRA_SCATTER_ADD = "ExtraScatterAdd";
    static constexpr const char* EXTRA_SCATTER_LINE = "ExtraScatterLine";
    static constexpr const char* EXTRA_SCATTER_END = "ExtraScatterEnd";

    // Music and ambience
    static constexpr const char* IDLE = "Idle";
    // A whole name, not a suffix: "SpinBg", "AutospinBg" and "RespinBg" are separate entries.
    static constexpr const char* BG = "Bg";
    static constexpr const char* MAIN_AMBIENT_SOUND = "MainAmbient";
    static constexpr const char* LOOP_AMBIENT = "LoopAmbient";
    static constexpr const char* LOOP_START = "LoopStart";
    static constexpr const char* LOOP_END = "LoopEnd";

    // Wilds and reels
    static constexpr const char* SUPER_WILD = "soundWildJolvendra";
    static constexpr const char* PREV_SUPER_WILD = "PrevSuperWild";
    static constexpr const char* WILD_FRAME = "WildFrame";
    static constexpr const char* REEL_NUDGE = "reelNudge";
    // The texts from here on share no prefix: "reelCharging" for this one, "wildReelCollected" for
    // the next, and "oneReelCharged" for WILD_REEL_CHARGED.
    static constexpr const char* WILD_REEL_CHARGING = "reelCharging";
    static constexpr const char* WILD_REEL_COLLECTED = "wildReelCollected";
    static constexpr const char* WILD_REEL_COINS = "wildReelCoins";
    static constexpr const char* WILD_REEL_CHARGED = "oneReelCharged";

    // Features
    static constexpr const char* FEATURE = "feature";
    static constexpr const char* FEATURE_ANIM = "featureAnim";
    static constexpr const char* FEATURE_ANIM_ADDITIONAL = "featureAnimAdditional";
    // Listed in Sounds() as it is and with a number after it, "featurestop1" to "featurestop3".
    static constexpr const char* FEATURE_COLLECT_STOP = "featurestop";
    static constexpr const char* FEATURE_COLLECT_INCREASE = "featureIncrease";
    static constexpr const char* FEATURE_COLLECT_NOT_INCREASE = "featureNotIncrease";
    static constexpr const char* FEATURE_COLLECT_PREPARE = "featurePrepare";
    // Its numbers begin at 0, not 1: Sounds() adds "featureCollected0" to "featureCollected2" as
    // literals.
    static constexpr const char* FEATURE_COLLECTED = "featureCollected";
    static constexpr const char* FEATURE_SYMBOL_WIN = "FeatureSymbolWin";
    static constexpr const char* FEATURE_SYMBOL_STOP = "FeatureSymbolStop";
    static constexpr const char* FEATURE_CURTAINS = "FeatureCurtains";
    static constexpr const char* FEATURE_CROWD = "FeatureCrowd";
    static constexpr const char* RESPIN_FEATURE_INTRO_POPUP = "RespinFeatureIntroPopup";
    static constexpr const char* RESPIN_FEATURE_RESULTS_POPUP = "RespinFeatureResultsPopup";

    // Effects of single games
    static constexpr const char* ARROW_HIT = "ArrowHit";
    static constexpr const char* ANGEL_FLY = "AngelFly";
    static constexpr const char* CLOCK_TIME_CHARGED = "timerChange";
    static constexpr const char* CLOCK_FEATURE_START = "clockFeatureStart";
    static constexpr const char* CLOCK_FEATURE_STOP = "clockFeatureStop";
    static constexpr const char* BEE_FLIGHT_SOUND = "beeFlight";
    static constexpr const char* ADD_FLASH = "addFlash";
    static constexpr const char* FEATURE_ADD_ONE = "addOneCounter";
    static constexpr const char* FEATURE_HORSE_MOVE = "horseMove";
    static constexpr const char* FEATURE_MAP_OPEN = "mapOpen";
    static constexpr const char* FEATURE_MAP_CLOSE = "mapClose";
    static constexpr const char* FEATURE_HORN = "horn";
    static constexpr const char* FEATURE_POWER = "power";
    static constexpr const char* FEATURE_TREVALDE_COLLECT = "collectTrevalde";
    static constexpr const char* FEATURE_TREVALDE_TRANSFORM = "transformTrevalde";

    // Belongs to one game. Both pools start empty, and both id getters give 0 until the sizes are
    // filled in.
    struct State {
        /// How many sounds "SmallWin0", "SmallWin1"... and "SpinBg0"... the game has.
        int smallWinPool = 0;
        // Indexes run from 0 to this minus 1, so a pool of 1 gives the same background every time.
        int spinBgPool = 0;
        /// The running free spins use the sounds whose names end in FREE_SPIN_ALT_POSFIX.
        bool useFreeSpinSoundPostfix = false;
    };
    static State& state();

    /// The names that are tried for a game without a sound list.
    static std::vector<std::string> Sounds();

    /// Each gives the next index in its pool; 0 for an empty pool. The rotations go on from game to game.
    static int getSmallWinId();
    // Steps before it answers, so the first id of a fresh rotation is 1 when the pool has two or
    // more sounds.
    static int getSpinBgId();
    static void resetSmallWinId();
};

} // namespace solvenna::engine
