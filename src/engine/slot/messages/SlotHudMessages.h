// The messages of the HUD and its helpers, for modules that need nothing else of them.
#pragma once

#include "platform/core/Message.h"
#include "platform/core/Time.h"

namespace solvenna::engine {

class CModule;

/// The base of SlotHudController.
struct SlotHudMessages {
    static constexpr std::string_view STATE_REGULAR_SPIN = "state regular spin";
    static constexpr std::string_view STATE_AUTOSPIN = "state auto spin";
    static constexpr std::string_view STATE_FREESPIN = "state free spin";
    static constexpr std::string_view STATE_POPUP_PRESPIN = "state popup prespin";
    static constexpr std::string_view STATE_DISABLED = "state disabled";

    /// With one of the five names above.
    static constexpr Message<std::string_view> TRANSIT_TO{"TRANSIT_TO"};
    /// Gives play back after a feature, a pop-up or the paytable.
    static constexpr Message<> RESTORE_STATE{"RESTORE_STATE"};
    static constexpr Message<bool> VISIBLE{"VISIBLE"};
    /// Only a phone obeys it.
    static constexpr Message<> HIDE_HUD{"HIDE_HUD"};
    /// Puts that module directly below the HUD.
    static constexpr Message<CModule*> SET_BEHIND{"SET_BEHIND"};
    /// With the button that asks for a bet step. A module that answers cancels the step.
    static constexpr Message<int> TRY_TO_CHANGE_BET{"TRY_TO_CHANGE_BET"};
    /// Acts as if that button had been pressed.
    static constexpr Message<int> ON_CLICK_HANDLER{"ON_CLICK_HANDLER"};
    /// A module that answers keeps the bet and line buttons disabled.
    static constexpr Message<> IS_TOTAL_BET_LOCKED{"IS_TOTAL_BET_LOCKED"};
    static constexpr Message<> ON_SPIN_HOLD{"ON_SPIN_HOLD"};
};

/// The base of SlotStatsController.
struct SlotStatsMessages {
    static constexpr Message<> SHOW_WININGS{"SHOW_WININGS"};
    /// The win counts up over that time.
    static constexpr Message<Milliseconds> SHOW_WIN_IN_TIME{"SHOW_WIN_IN_TIME"};
    /// Adds that amount to the win shown.
    static constexpr Message<double> SHOW_EXTRA_WININGS{"SHOW_EXTRA_WININGS"};
    static constexpr Message<> COLLECT_WININGS{"COLLECT_WININGS"};
    static constexpr Message<bool> DO_NOT_COLLECT_WINS{"DO_NOT_COLLECT_WINS"};
    /// Without an amount the HUD lets go of its win text; with one it takes the text back and shows that.
    static constexpr Message<std::optional<double>> USE_TXT_WIN_TEXTFIELD{"USE_TXT_WIN_TEXTFIELD"};
    static constexpr Message<bool> VISIBLE{"VISIBLE"};
    static constexpr Message<> JACKPOT_SHOW{"JACKPOT_SHOW"};
    static constexpr Message<> JACKPOT_HIDE{"JACKPOT_HIDE"};
};

/// The base of SpinHoldRunAutoSpin.
struct SpinHoldMessages {
    /// Modules that must stay above the touch layer answer by moving to the top.
    static constexpr Message<> TO_TOP{"TO_TOP"};
    static constexpr Message<> HIDE_AUTO_SPIN_TOGGLE{"HIDE_AUTO_SPIN_TOGGLE"};
    static constexpr Message<> AUTO_SPIN_TOGGLE_SHOWN{"AUTO_SPIN_TOGGLE_SHOWN"};
    static constexpr Message<> AUTO_SPIN_TOGGLE_HIDED{"AUTO_SPIN_TOGGLE_HIDED"};
};

} // namespace solvenna::engine
