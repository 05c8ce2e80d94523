/*
 * Supplies the sound names to try and the rotating indexes for small wins and spin backgrounds.
 * Pool sizes come from the game's state, while the counters live in the runtime's state, so a new
 * game takes up the rotation where the last one left it. The two counters step differently: one is
 * read before it moves, the other after. Both indexes pass through wrapInto, which keeps them
 * below the pool size.
 */
#include "engine/core/CSoundsList.h"

#include "engine/basecore/GameState.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

// Upper end, inclusive, of the numbers tried after "Line" and "Symbol"; raising it by one adds
// three names to the list.
constexpr int NUMBERED_SOUNDS = 50;

struct Rotation {
    // Counts on without wrapping; the pool is applied only when an id is read, so the same counter
    // fits pools of different sizes.
    int currentSmallWinId = 0;
    // Holds the index last handed out, already wrapped. Since the step comes first, a fresh
    // runtime with a pool of 3 gives 1, 2, 0, 1.
    int currentSpinBgId = 0;
};

// Maps a counter that is not negative to an index from 0 to pool - 1: pool 3 and counter 7 give 1.
// The test on the pool avoids a division by zero when it is empty.
int wrapInto(int pool, int counter) {
    return pool > 0 ? counter % pool : 0;
}

} // namespace

CSoundsList::State& CSoundsList::state() {
    return gameState<State>();
}

// Builds a new list at each call: the fixed names first, then the numbered ones. A constant added
// to the class is not tried until it is also put in here.
std::vector<std::string> CSoundsList::Sounds() {
    // Literal entries are names that have no constant of their own, such as "TableOpen", or that
    // add a number or suffix to one, such as "featurestop1".
    static constexpr const char* FIXED[] = {WIN_TABLE,
                                            BUTTON_CLICK,
                                            BUTTON_BACK_CLICK,
                                            BUTTON_NEXT_CLICK,
                                            BUTTON_PREV_CLICK,
                                            PAYTABLE_BUTTON_CLICK,
                                            "TableOpen",
                                            "TableClose",
                                            BET,
                                            LINES,
                                            BALANCE,
                                            GAMBLE,
                                            BUTTON_COLLECT_CLICK,
                                            SPIN,
                                            AUTO_SPIN,
                                            SPIN_TURBO,
                                            BUTTON_AUTO_START_TOOGLE,
                                            BUTTON_AUTO_START,
                                            BUTTON_AUTO_STOP,
                                            SPIN_BG_PREFIX,
                                            AUTOSPIN_BG,
                                            RESPIN_BG,
                                            SYMBOL_STOP_AUTOSPIN,
                                            BIG_WIN,
                                            MEDIUM_WIN,
                                            SMALL_WIN,
                                            BONUS_WIN,
                                            SCATTER_WIN,
                                            LINE_WIN_ENUM,
                                            AUTOSPIN_WIN_SOUND,
                                            FREESPIN_WIN_SOUND,
                                            JACKPOT_SOUND,
                                            GAME_JACKPOT,
                                            SYMBOL_HIDE_SOUND,
                                            FREE_SPIN_AMBIENT,
                                            FREE_SPIN_END,
                                            FREE_SPIN_INTRO,
                                            "FreeSpinAmbientAlt",
                                            "FreeSpinEndAlt",
                                            "FreeSpinIntroAlt",
                                            FREE_SPIN_COLLECTED,
                                            SLOT_FIRE,
                                            SLOT_FIRE_SUCCESSFUL,
                                            SLOT_FIRE_UNSUCCESSFUL,
                                            EXTRA_SCATTER_ADD,
                                            EXTRA_SCATTER_LINE,
                                            EXTRA_SCATTER_END,
                                            IDLE,
                                            BG,
                                            MAIN_AMBIENT_SOUND,
                                            LOOP_AMBIENT,
                                            LOOP_START,
                                            LOOP_END,
                                            SUPER_WILD,
                                            PREV_SUPER_WILD,
                                            WILD_FRAME,
                                            REEL_NUDGE,
                                            WILD_REEL_CHARGING,
                                            WILD_REEL_COLLECTED,
                                            WILD_REEL_COINS,
                                            WILD_REEL_CHARGED,
                                            FEATURE,
                                            FEATURE_ANIM,
                                            FEATURE_ANIM_ADDITIONAL,
                                            FEATURE_COLLECT_STOP,
                                            "featurestop1",
                                            "featurestop2",
                                            "featurestop3",
                                            FEATURE_COLLECT_INCREASE,
                                            FEATURE_COLLECT_NOT_INCREASE,
                                            FEATURE_COLLECT_PREPARE,
                                            FEATURE_COLLECTED,
                                            "featureCollected0",
                                            "featureCollected1",
                                            "featureCollected2",
                                            FEATURE_SYMBOL_WIN,
                                            FEATURE_SYMBOL_STOP,
                                            FEATURE_CURTAINS,
                                            FEATURE_CROWD,
                                            RESPIN_FEATURE_INTRO_POPUP,
                                            RESPIN_FEATURE_RESULTS_POPUP,
                                            ARROW_HIT,
                                            ANGEL_FLY,
                                            CLOCK_TIME_CHARGED,
                                            CLOCK_FEATURE_START,
                                            CLOCK_FEATURE_STOP,
                                            BEE_FLIGHT_SOUND,
                                            ADD_FLASH,
                                            FEATURE_ADD_ONE,
                                            FEATURE_HORSE_MOVE,
                                            FEATURE_MAP_OPEN,
                                            FEATURE_MAP_CLOSE,
                                            FEATURE_HORN,
                                            FEATURE_POWER,
                                            FEATURE_TREVALDE_COLLECT,
                                            FEATURE_TREVALDE_TRANSFORM};
    std::vector<std::string> names(std::begin(FIXED), std::end(FIXED));
    // Starts at 1, unlike the rotating indexes, which count from 0. The loop adds 150 names, from
    // "Line1", "Symbol1" and "Symbol1_time" up to "Symbol50_time".
    for (int number = 1; number <= NUMBERED_SOUNDS; ++number) {
        names.push_back(concat(LINE_PREFIX, number));
        names.push_back(concat(SYMBOL_PREFIX, number));
        names.push_back(concat(SYMBOL_PREFIX, number, "_time"));
    }
    return names;
}

// Reads, then steps: after a reset, a pool of 3 gives 0, 1, 2, 0. With an empty pool the answer is
// 0, but the counter still moves on.
int CSoundsList::getSmallWinId() {
    return wrapInto(state().smallWinPool, runtime().state<Rotation>().currentSmallWinId++);
}

int CSoundsList::getSpinBgId() {
    int& counter = runtime().state<Rotation>().currentSpinBgId;
    // Storing the wrapped value brings the counter into range when the next game's pool is
    // smaller: after index 4 in a pool of 5, a pool of 3 gives (4 + 1) % 3 = 2. An empty pool sets
    // it back to 0.
    counter = wrapInto(state().spinBgPool, counter + 1);
    return counter;
}

// The next small win starts again at index 0. The spin background rotation is left alone.
void CSoundsList::resetSmallWinId() {
    runtime().state<Rotation>().currentSmallWinId = 0;
}

} // namespace solvenna::engine
