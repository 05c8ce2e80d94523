// The messages that many engine modules share. Those named FROM_CLIENT_ are how the lobby talks to a running game.
#pragma once

#include "platform/core/Message.h"
#include "platform/core/Value.h"

namespace solvenna {
class Container;
class DisplayObject;
} // namespace solvenna

namespace solvenna::engine {

/// What the player chose in the lobby's game-options window.
struct GameOptionsVO {
    int autoSpins = 0;
    double totalBet = 0;
};

struct FreespinsEndParamsVO {
    std::string bonusKey{};
    int bonusId = 0;
    /// The last free spin's reply.
    Value doc{};
};

/// `{true}` and `{false}` switch turbo. With a second flag, as in `{true, false}`, it is on for one occasion and the
/// flag says whether the reels speed up.
struct TurboVO {
    bool on = false;
    std::optional<bool> speedUp{};
};

struct MessagesVO {
    // From the lobby

    static constexpr Message<> FROM_CLIENT_REELS_CLICKED{"FROM_CLIENT_REELS_CLICKED"};
    static constexpr Message<> FROM_CLIENT_CONTINUE_PLAY{"FROM_CLIENT_CONTINUE_PLAY"};
    static constexpr Message<double> FROM_CLIENT_BALANCE_UPDATE{"FROM_CLIENT_BALANCE_UPDATE"};
    static constexpr Message<double> FROM_CLIENT_JACKPOT_UPDATE{"FROM_CLIENT_JACKPOT_UPDATE"};
    static constexpr Message<> FROM_CLIENT_JACKPOT_COLLECT{"FROM_CLIENT_JACKPOT_COLLECT"};
    /// A window of the lobby has opened or closed. That of a special win passes ConstantsVO::SPECIAL_WIN.
    static constexpr Message<std::optional<std::string>> FROM_CLIENT_LOCK_SPACE{"FROM_CLIENT_LOCK_SPACE"};
    static constexpr Message<std::optional<std::string>> FROM_CLIENT_UNLOCK_SPACE{"FROM_CLIENT_UNLOCK_SPACE"};
    /// True when the window that closed was about having run out of coins.
    static constexpr Message<bool> FROM_CLIENT_UNLOCK_SPACE_COINS{"FROM_CLIENT_UNLOCK_SPACE_COINS"};
    static constexpr Message<> FROM_CLIENT_SOUNDS_MUTE{"FROM_CLIENT_SOUNDS_MUTE"};
    static constexpr Message<> FROM_CLIENT_SOUNDS_UNMUTE{"FROM_CLIENT_SOUNDS_UNMUTE"};
    static constexpr Message<> FROM_CLIENT_SOUNDS_BG_MUTE{"FROM_CLIENT_SOUNDS_BG_MUTE"};
    static constexpr Message<> FROM_CLIENT_SOUNDS_BG_UNMUTE{"FROM_CLIENT_SOUNDS_BG_UNMUTE"};
    /// The new session key.
    static constexpr Message<std::string> FROM_CLIENT_NEW_SESSION{"FROM_CLIENT_NEW_SESSION"};
    /// The loaded game is now on show.
    static constexpr Message<> FROM_CLIENT_START_CLICK{"FROM_CLIENT_START_CLICK"};
    static constexpr Message<> FROM_CLIENT_CLOSE_GAME{"FROM_CLIENT_CLOSE_GAME"};
    static constexpr Message<> FROM_CLIENT_TOGGLE_FEATURE_PANEL{"FROM_CLIENT_TOGGLE_FEATURE_PANEL"};
    static constexpr Message<GameOptionsVO> FROM_CLIENT_UPDATE_GAME_PARAMS{"FROM_CLIENT_UPDATE_GAME_PARAMS"};
    static constexpr Message<> FROM_CLIENT_PAYTABLE_TOGGLE{"FROM_CLIENT_PAYTABLE_TOGGLE"};

    // A spin

    /// The indexes of the reels to spin, or nothing for all of them.
    static constexpr Message<std::optional<std::vector<int>>> START_SLOTS{"START_SLOTS"};
    /// The reply is in the session.
    static constexpr Message<> GOT_SPIN{"GOT_SPIN"};
    /// The reel's index.
    static constexpr Message<int> REEL_ABOUT_TO_STOP{"REEL_ABOUT_TO_STOP"};
    static constexpr Message<int> REEL_STOPPED{"REEL_STOPPED"};
    /// False only between the steps of a cascade.
    static constexpr Message<bool> LAST_REEL_STOPED{"LAST_REEL_STOPED"};
    static constexpr Message<> END_SLOTS{"END_SLOTS"};
    static constexpr Message<> END_EXTRA_SLOTS{"END_EXTRA_SLOTS"};
    /// The number of the reel that is to run backwards.
    static constexpr Message<int> REVERSE_SLOT{"REVERSE_SLOT"};
    static constexpr Message<> SLOT_NORMAL_MOVE{"SLOT_NORMAL_MOVE"};
    static constexpr Message<TurboVO> TURBO{"TURBO"};
    static constexpr Message<> IS_SLOT_FIRE{"IS_SLOT_FIRE"};
    static constexpr Message<> SET_COEFICIENTS{"SET_COEFICIENTS"};
    static constexpr Message<> MOTION_REELS_CUSTOM{"MOTION_REELS_CUSTOM"};
    static constexpr Message<> MOTION_REELS_DEFAULT{"MOTION_REELS_DEFAULT"};

    // Lines and wins

    static constexpr Message<> ENABLE_LINE_BUTTONS{"ENABLE_LINE_BUTTONS"};
    static constexpr Message<> SHOW_LINES{"SHOW_LINES"};
    static constexpr Message<> SHOW_WIN_LINES{"SHOW_WIN_LINES"};
    /// The line's number; 0 while all lines show.
    static constexpr Message<int> SHOW_LINE_IDX{"SHOW_LINE_IDX"};
    /// Null takes the mask away.
    static constexpr Message<DisplayObject*> SET_LINES_MASK{"SET_LINES_MASK"};
    /// The layer of the win animations that lie under the lines.
    static constexpr Message<Container*> SET_ANIMATIONS_UNDER_LINES{"SET_ANIMATIONS_UNDER_LINES"};
    static constexpr Message<> CREATING_ANIMATION{"CREATING_ANIMATION"};
    /// Answered by whoever holds the win presentation back.
    static constexpr Message<> IS_WIN_PAUSED{"IS_WIN_PAUSED"};
    static constexpr Message<> IS_SHOW_WININGS_PAUSED{"IS_SHOW_WININGS_PAUSED"};
    /// Asked with a reel, or a cell's position. Despite the names, an answer of 1 forbids the animation.
    static constexpr Message<int> CAN_SHOW_ANIMATION_ON_REEL{"CAN_SHOW_ANIMATION_ON_REEL"};
    static constexpr Message<int> CAN_SHOW_ANIMATION_ON_THIS_POSITION{"CAN_SHOW_ANIMATION_ON_THIS_POSITION"};

    // Free spins, bonus games and features

    /// The bonus id; "10" for free spins that the lobby gave.
    static constexpr Message<std::string> START_FREE_ROTAION{"START_FREE_ROTAION"};
    static constexpr Message<FreespinsEndParamsVO> END_FREE_ROTATION{"END_FREE_ROTATION"};
    static constexpr Message<> START_BONUS{"START_BONUS"};
    static constexpr Message<> END_BONUS{"END_BONUS"};
    static constexpr Message<> DISPOSE_BONUS{"DISPOSE_BONUS"};
    static constexpr Message<> FEATURE_WAS_UPDATED{"FEATURE_WAS_UPDATED"};

    // The HUD and the screen

    static constexpr Message<> CHANGE_TEXT{"CHANGE_TEXT"};
    static constexpr Message<> UPDATE_HUD_WIN{"UPDATE_HUD_WIN"};
    static constexpr Message<> UPDATE_HUD_BALANCE{"UPDATE_HUD_BALANCE"};
    static constexpr Message<double> SET_HUD_BALANCE{"SET_HUD_BALANCE"};
    static constexpr Message<> UPDATE_MAIN_BALANCE{"UPDATE_MAIN_BALANCE"};
    static constexpr Message<> UPDATE_JACKPOT{"UPDATE_JACKPOT"};
    static constexpr Message<> PAYTABLE_OPEN{"PAYTABLE_OPEN"};
    static constexpr Message<> PAYTABLE_CLOSE{"PAYTABLE_CLOSE"};
    /// Whether the device keeps up with costly animations.
    static constexpr Message<bool> ENABLE_HEAVY_ANIMATION{"ENABLE_HEAVY_ANIMATION"};
    static constexpr Message<> SCALE_FOR_MOBILE{"SCALE_FOR_MOBILE"};
};

} // namespace solvenna::engine
