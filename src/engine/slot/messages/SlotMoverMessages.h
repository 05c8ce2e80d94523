// The whole contract between the reels controller and the reel movers. Other modules broadcast these messages, and the
// controller passes on those marked "relayed". Reels and rows count from 0, rows from the top.
#pragma once

#include "engine/slot/vo/CReelMotion.h"
#include "platform/core/Message.h"
#include "platform/core/Object.h"

#include <string>
#include <vector>

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

/// One reel, or nothing for every reel.
using ReelFilter = std::optional<int>;

/// For each reel its visible cells, the top row first.
using ReelCells = std::vector<std::vector<Ref<Clip>>>;

struct SlotMoverMessages {
    struct ReelStart {
        ReelFilter Id;
        CReelMotionParams Params;
    };
    struct ReelContinue {
        int Id = 0;
        CReelMotionParams ReelMotionParams;
    };
    /// The symbols that get an overlay; 0 is none.
    struct WildScatter {
        int Wild = 0;
        int Scatter = 0;
    };
    struct CellSymbol {
        int reel = 0;
        int row = 0;
        int symbol = 0;
    };
    struct SymbolSwap {
        int from = 0;
        int to = 0;
    };
    struct WindowChange {
        int reel = 0;
        /// Symbols to add at the front of the window or, when negative, to take from it.
        int count = 0;
    };
    struct IgnoredRows {
        ReelFilter reel{};
        /// A flag for each row. Without any, the reel goes back to what is configured.
        std::vector<bool> rows{};
    };
    struct Shift {
        int reel = 0;
        /// In symbols.
        int offset = 0;
        double slowdown = 1;
    };

    // To the movers

    /// The symbols to rest on, at reel * rows + row.
    static constexpr Message<std::vector<int>> SET_VAL{"SET_VAL"};
    static constexpr Message<WildScatter> SET_WILD_SCATTER{"SET_WILD_SCATTER"};
    static constexpr Message<CReelMotionParams> START_MOVE{"START_MOVE"};
    static constexpr Message<ReelStart> START_MOVE_ID{"START_MOVE_ID"};
    /// The reel may now stop on its target. Relayed.
    static constexpr Message<ReelFilter> STOP_ID{"STOP_ID"};
    /// Stop as soon as possible.
    static constexpr Message<ReelFilter> NEED_STOP_ID{"NEED_STOP_ID"};
    /// Speed up again, under a slot fire.
    static constexpr Message<ReelContinue> CONTINUE_MOVE_ID{"CONTINUE_MOVE_ID"};
    static constexpr Message<int> START_SLOT_FIRE{"START_SLOT_FIRE"};
    /// Each mover writes its reel's entry. The table has one for every reel.
    static constexpr Message<ReelCells*> FILL_ITEMS{"FILL_ITEMS"};
    static constexpr Message<> SET_INVISIBLE{"SET_INVISIBLE"};
    static constexpr Message<int> SET_VISIBLE{"SET_VISIBLE"};
    static constexpr Message<ReelFilter> REVERSE{"REVERSE"};
    static constexpr Message<ReelFilter> SET_REVERSE_NORMAL{"SET_REVERSE_NORMAL"};
    /// With the bonus id.
    static constexpr Message<std::string> START_FREE_SPINS{"START_FREE_SPINS"};
    static constexpr Message<> END_FREE_SPINS{"END_FREE_SPINS"};
    /// A cascade's wins have been shown: remove them and let the rest fall.
    static constexpr Message<> END_ANIMATION{"END_ANIMATION"};
    /// A resting cell has been given another symbol.
    static constexpr Message<CellSymbol> CHANGE_SYMBOL_IN_POSITION{"CHANGE_SYMBOL_IN_POSITION"};
    /// Replaces a symbol among the fillers or on the strips. Relayed, as are the next six.
    static constexpr Message<SymbolSwap> CHANGE_REEL_SYMBOLS{"CHANGE_REEL_SYMBOLS"};
    static constexpr Message<WindowChange> ADD_WINDOW{"ADD_WINDOW"};
    /// Rows that match any symbol when the stop is looked for on the strip. `{}` resets every reel.
    static constexpr Message<IgnoredRows> IGNORE_SYMBOLS{"IGNORE_SYMBOLS"};
    /// Moves a resting reel along its strip.
    static constexpr Message<Shift> SHIFT_POSITIONS{"SHIFT_POSITIONS"};
    /// With the name of a strip set: change now, or at the next safe point.
    static constexpr Message<std::string> FORCE_CHANGE_MOVER_TYPE{"FORCE_CHANGE_MOVER_TYPE"};
    static constexpr Message<std::string> NEED_TO_CHANGE_MOVER_TYPE{"NEED_TO_CHANGE_MOVER_TYPE"};
    static constexpr Message<int> UPDATE_MULTIPLE_COUNT{"UPDATE_MULTIPLE_COUNT"};
    /// The controller answers the first by asking the movers the second.
    static constexpr Message<> IS_STILL_RUNNING_MOVERS{"IS_STILL_RUNNING_MOVERS"};
    static constexpr Message<> IS_STILL_RUNNING_MOVER{"IS_STILL_RUNNING_MOVER"};
    /// Reserved by the contract: nothing sends these, and no mover acts on them.
    static constexpr Message<> STOP_AND_PLAY{"STOP_AND_PLAY"};
    static constexpr Message<> SET_BACK_MOVE{"SET_BACK_MOVE"};
    static constexpr Message<> SET_NEAR_WIN_SYMBOL{"SET_NEAR_WIN_SYMBOL"};
    static constexpr Message<> SET_HALF_BOUNCE{"SET_HALF_BOUNCE"};
    static constexpr Message<> SET_BOUNCE_ONCE{"SET_BOUNCE_ONCE"};
    static constexpr Message<> HALF_OFFSET_ERROR{"HALF_OFFSET_ERROR"};

    // From a mover to the controller, with its reel

    static constexpr Message<int> START_MOVE_REEL{"START_MOVE_REEL"};
    /// The controller passes this one on to the other modules.
    static constexpr Message<int> START_STOPPING{"START_STOPPING"};
    static constexpr Message<int> GOING_TO_STOP{"GOING_TO_STOP"};
    static constexpr Message<int> STOPPED{"STOPPED"};
    /// With the strip set now in use. Passed on to the other modules.
    static constexpr Message<std::string> CHANGE_MOVER_TYPE{"CHANGE_MOVER_TYPE"};

    // From a cascading mover to every module

    /// After each fall: true when the cascade has ended, false when a win stands.
    static constexpr Message<bool> STOPPED_RECURSION{"STOPPED_RECURSION"};
    static constexpr Message<> MOVE_WINNING_SYMBOLS{"MOVE_WINNING_SYMBOLS"};
};

} // namespace solvenna::engine
