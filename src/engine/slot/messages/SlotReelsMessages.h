// The messages and questions of the reels controller, for modules that need nothing else of it.
//
// Reels and rows count from 0, rows from the top. A cell index is reel * rows + row.
#pragma once

#include "engine/slot/messages/SlotMoverMessages.h"
#include "platform/core/Message.h"
#include "platform/display/Geometry.h"

#include <optional>
#include <vector>

namespace solvenna::engine {

class CModule;

/// The base of CSlotReelsController.
struct SlotReelsMessages {
    struct SymbolQuery {
        int reel = 0;
        int row = 0;
        Clip* found = nullptr;
    };
    struct PositionQuery {
        int reel = 0;
        int row = 0;
        /// In the reel view's space.
        Point found{};
    };
    struct ReelPosQuery {
        /// From 1.
        int Id = 1;
        Point Pos{};
    };
    struct SymbolChange {
        int index = 0;
        int symbol = 0;
    };
    struct HiddenCell {
        int reel = 0;
        /// The row plus 1.
        int k = 1;
    };
    struct ManualStop {
        ReelFilter reel;
        bool keepMoving = false;
    };

    // Questions. The answer is written into the query.
    static constexpr Message<SymbolQuery*> GET_SYMBOL{"GET_SYMBOL"};
    static constexpr Message<PositionQuery*> GET_ITEM_POSITION{"GET_ITEM_POSITION"};
    static constexpr Message<ReelPosQuery*> GET_REEL_POS{"GET_REEL_POS"};
    /// The table may be empty.
    static constexpr Message<ReelCells*> FILL_ITEMS{"FILL_ITEMS"};
    static constexpr Message<> IS_TURBO{"IS_TURBO"};
    /// Were this spin's reels told to stop all at once?
    static constexpr Message<> IS_JOINT_REELS_STOP{"IS_JOINT_REELS_STOP"};

    // Symbols
    static constexpr Message<SymbolChange> CHANGE_SYMBOL{"CHANGE_SYMBOL"};
    static constexpr Message<HiddenCell> HIDE_ALONE_SYMBOL{"HIDE_ALONE_SYMBOL"};
    /// Shows the cells that HIDE_ALONE_SYMBOL hid.
    static constexpr Message<> SHOW_SYMBOLS{"SHOW_SYMBOLS"};
    static constexpr Message<> SHOW_ALL_SYMBOLS{"SHOW_ALL_SYMBOLS"};
    /// Puts the server's symbols on the cells.
    static constexpr Message<> SET_FREE_ROTATION_SYMBOLS{"SET_FREE_ROTATION_SYMBOLS"};
    static constexpr Message<> GRAY_SCALE_SYMBOLS{"GRAY_SCALE_SYMBOLS"};
    static constexpr Message<std::vector<int>> GRAY_SCALE_SYMBOL_EXCEPT_SYMBOLS{"GRAY_SCALE_SYMBOL_EXCEPT_SYMBOLS"};
    /// Both with a cell index.
    static constexpr Message<int> GRAY_SCALE_SYMBOL_BY_ID{"GRAY_SCALE_SYMBOL_BY_ID"};
    static constexpr Message<int> REMOVE_FILTERS_BY_ID{"REMOVE_FILTERS_BY_ID"};
    static constexpr Message<> REMOVE_FILTERS{"REMOVE_FILTERS"};
    static constexpr Message<> REMOVE_STOP_SYMBOLS{"REMOVE_STOP_SYMBOLS"};

    // The view
    /// The reels clip. Other modules hide their own parts with it.
    static constexpr Message<> HIDE_SLOTS{"HIDE_SLOTS"};
    static constexpr Message<> SHOW_SLOTS{"SHOW_SLOTS"};
    static constexpr Message<> HIDE_ALL_CSLOTS{"HIDE_ALL_CSLOTS"};
    static constexpr Message<> SHOW_ALL_CSLOTS{"SHOW_ALL_CSLOTS"};
    /// Shows the reel overlays, except those whose entry is 0.
    static constexpr Message<std::optional<std::vector<int>>> SET_R{"SET_R"};
    /// Puts that module directly below the reels.
    static constexpr Message<CModule*> SET_BEHIND{"SET_BEHIND"};

    // The spin
    /// Symbols that are no longer to be drawn as fillers.
    static constexpr Message<std::vector<int>> ADD_SKIP_SYMBOLS{"ADD_SKIP_SYMBOLS"};
    static constexpr Message<ManualStop> SET_MANUAL_REELS_STOP{"SET_MANUAL_REELS_STOP"};
    /// Shows the second set of wins; with true, all of them first.
    static constexpr Message<std::optional<bool>> RUN_ANIMATION{"RUN_ANIMATION"};
    /// The Stop button.
    static constexpr Message<> STOP{"STOP"};
    /// From a mover that is about to rest, with its reel.
    static constexpr Message<int> HIDE_WHEELS{"HIDE_WHEELS"};
    /// The player tapped the reels. It is for the HUD and for pop-ups.
    static constexpr Message<> REELS_CLICKED{"REELS_CLICKED"};

    /// The item id of the players of the spin-blur clips.
    static constexpr int WHEELS_FPS = 1;
};

} // namespace solvenna::engine
