// The messages of features that the slot's core sends or asks. Each struct is the base of the class it is named after.
#pragma once

#include "platform/core/Message.h"
#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace solvenna::engine {

class SymbolAnimation;

struct RespinFeatureMessages {
    /// A respin is due: choose the reels and show the intro.
    static constexpr Message<> PREPARE{"PREPARE"};
    /// Spins and sends the request. Given a message, the feature broadcasts the reply under it instead of reading it.
    static constexpr Message<std::optional<const Message<Value>*>> START{"START"};
    /// Sent once, after the spin that ends the respins.
    static constexpr Message<> END{"END"};
    static constexpr Message<> SHOW_STARTING_POPUP{"SHOW_STARTING_POPUP"};
    /// Answered by a feature that still holds the end of the spin that landed the respins: that end starts them.
    static constexpr Message<> IS_LANDING_HELD{"IS_LANDING_HELD"};
};

struct ExtraFixedRespinFeatureMessages {
    /// Answered by a respin that shows the win in a text of its own, once it has updated that.
    static constexpr Message<> UPDATE_WIN{"UPDATE_WIN"};
};

struct BaseSymbolHandlerMessages {
    /// From the sequence mover, with the reel whose cells are about to get other symbols.
    static constexpr Message<int> CHANGING_SYMBOLS_ON_REEL{"CHANGING_SYMBOLS_ON_REEL"};
    /// From the simple win display, with the clips of each step that it has just begun.
    static constexpr Message<const std::vector<Ref<SymbolAnimation>>*> SYMBOLS_LIST_TO_ANIMATE_CREATED{
        "SYMBOLS_LIST_TO_ANIMATE_CREATED"};
};

struct MultiplyFeatureMessages {
    /// With the step of the cascade, from 1 to 5.
    static constexpr Message<int> UPDATE_FEATURE{"UPDATE_FEATURE"};
};

/// Questions that the slot asks of whichever features the game has. Each is named for what it asks, and any feature
/// may answer it; one that does not answer leaves the slot's own way.
struct FeatureQuestions {
    /// An answer of 1 keeps the spin's win sound from being played.
    static constexpr Message<> SILENCES_WIN_SOUND{"SILENCES_WIN_SOUND"};
    /// Answered by a feature that holds the free-spin count itself, so that the bonus options of the spin that starts
    /// the run are not read as a number of spins; the count then comes from the scatters.
    static constexpr Message<> HOLDS_FREE_SPIN_COUNT{"HOLDS_FREE_SPIN_COUNT"};
    /// Answered by a feature that plays its own way into a run of free spins, so that the HUD does not take the
    /// pre-spin pop-up state while the start table shows.
    static constexpr Message<> LEADS_INTO_FREE_SPINS{"LEADS_INTO_FREE_SPINS"};
    /// An answer other than 0 says that a reel shows a frozen stack, so that the win display plays its special
    /// animations.
    static constexpr Message<> SHOWS_FROZEN_STACK{"SHOWS_FROZEN_STACK"};
};

struct OrvendelSymbolsFeatureMessages {
    /// The multiplier for the pop-up of the free spins that are about to start.
    static constexpr Message<int> SET_FREESPINS_MULTIPLIER{"SET_FREESPINS_MULTIPLIER"};
};

struct ClockFeatureMessages {
    /// Are the clock's own spins running?
    static constexpr Message<> IS_BONUS_SPINS{"IS_BONUS_SPINS"};
};

struct CFreeSpinsInFreeSpinsFeatureMessages {
    /// Are extra free spins being collected?
    static constexpr Message<> COLLECTING_IN_PROGRESS{"COLLECTING_IN_PROGRESS"};
    /// They have been. A module that answers will resume the free spins itself.
    static constexpr Message<> START_SPIN_IF_READY{"START_SPIN_IF_READY"};
};

struct ExtendedSymbolMessages {
    static constexpr Message<> IS_LIVE{"IS_LIVE"};
    /// Answered by a feature that shows the scatter win itself.
    static constexpr Message<> ADD_SCATTER{"ADD_SCATTER"};
};

struct CollectEbbenhallFeatureMessages {
    /// A full-reel animation has ended: with its symbol, "_" and its number of reels. The meter restores the HUD.
    static constexpr Message<std::string> HIGHLIGHT{"HIGHLIGHT"};
};

struct CCollectFeaturePopupHandlerMessages {
    /// A question is up. The HUD stays off, and it is for the feature to bring it back.
    static constexpr int HOLD_FOR_PLAYER = 1;
    /// The HUD keeps its state. The feature resumes auto spins by BonusGameHolder::START, and else restores the HUD.
    static constexpr int HOLD_FOR_ANIMATION = 2;

    /// Asked at each spin's end, possibly more than once; features also bring their display up to date. The answer is
    /// 0 or one of the two above. Whoever holds the game must give play back later.
    static constexpr Message<> UPDATE_AND_CHECK_PAUSE{"UPDATE_AND_CHECK_PAUSE"};
    /// Does a pop-up hold the spin's win?
    static constexpr Message<> IS_COLLECTED{"IS_COLLECTED"};
    static constexpr Message<> IS_POPUP_VISIBLE{"IS_POPUP_VISIBLE"};
};

struct SelectSymbolsFeatureMessages {
    static constexpr Message<> SHOW{"SHOW"};
    static constexpr Message<> HIDE{"HIDE"};
    static constexpr Message<> ENABLE{"ENABLE"};
    static constexpr Message<> DISABLE{"DISABLE"};
};

} // namespace solvenna::engine
