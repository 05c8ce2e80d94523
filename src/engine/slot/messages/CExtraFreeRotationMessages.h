// The messages and the counters of the free-spin mode, for modules that need nothing else of it.
#pragma once

#include "engine/basecore/GameState.h"
#include "platform/core/Message.h"
#include "platform/core/Value.h"

#include <functional>

namespace solvenna {
class TextField;
}

namespace solvenna::engine {

/// What the mode shares with bonus games and features. It lasts for the game, so from one run to the next.
struct FreeSpinState {
    /// The spins granted and, after the first reply, the spins left.
    int FreeSpinNumber = 0;
    /// A bonus game or a feature has set `FreeSpinNumber` for the run that is about to start.
    bool FreeSpinsFromBonus = false;
    int FreeSpinMultiplier = 0;
    /// The spins started in this run.
    int Count = 0;
    double TotalWin = 0;
    /// The step number of the next request. A feature that sends its own advances it.
    int RequestStep = 0;
    /// Another module draws the free-spin view, so the mode shows nothing of its own.
    bool showBackground = false;
    bool doNotShowPopupOnInitialization = false;
    /// A feature that sets this ends the mode itself, with DESTROY.
    bool doNotShowResultPopup = false;
};

/// The base of CExtraFreeRotation.
struct CExtraFreeRotationMessages {
    struct TextFieldRequest {
        std::string txtName;
        std::function<void(TextField* field)> callback;
    };

    static constexpr std::string_view STATE_START = "start";
    static constexpr std::string_view STATE_RESTORE = "restore";

    static FreeSpinState& state() { return gameState<FreeSpinState>(); }

    /// Starts the next spin, if nothing stands against it.
    static constexpr Message<> READY_TO_SPIN{"READY_TO_SPIN"};
    static constexpr Message<> PAUSE{"PAUSE"};
    /// Starts nothing by itself.
    static constexpr Message<> UNPAUSE{"UNPAUSE"};
    /// Starts the next spin whatever stands against it.
    static constexpr Message<> GO_START{"GO_START"};
    static constexpr Message<> DESTROY{"DESTROY"};
    static constexpr Message<> IS_LIVE{"IS_LIVE"};
    static constexpr Message<> IS_STARTED{"IS_STARTED"};
    static constexpr Message<> IS_SPINS_ADDED{"IS_SPINS_ADDED"};
    /// The mode has been set up; with STATE_START, STATE_RESTORE or "".
    static constexpr Message<std::string_view> INITIATED{"INITIATED"};
    /// A reply that somebody else fetched, to be taken as a step of the run.
    static constexpr Message<Value> PARSE_SPIN{"PARSE_SPIN"};
    /// Asked at each spin's end. A feature that answers sends it itself when added spins are to be shown.
    static constexpr Message<> MANUAL_SHOW_MORE_SPINS{"MANUAL_SHOW_MORE_SPINS"};
    /// Redraws the counter.
    static constexpr Message<> SET_FREE_SPIN_COUNT{"SET_FREE_SPIN_COUNT"};
    static constexpr Message<TextFieldRequest> GET_TEXFIELD{"GET_TEXFIELD"};
    /// Raises the counter by so many spins.
    static constexpr Message<int> COLLECTED_SPIN_BOOM{"COLLECTED_SPIN_BOOM"};
    static constexpr Message<> REMOVE_BG_AND_TABLE{"REMOVE_BG_AND_TABLE"};
};

} // namespace solvenna::engine
