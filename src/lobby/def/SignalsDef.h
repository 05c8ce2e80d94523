// The lobby's bus messages between its screen, its windows and its mini-games. The others are in MsgDef.
#pragma once

#include "lobby/iocomm/ReplyCallback.h"
#include "platform/core/Message.h"

#include <string>

namespace solvenna {
// A declaration is enough, since only pointers to it are used here.
class DisplayObject;
}

namespace solvenna::lobby {

// A load's reports carry its number in type, and RESOURCES_PERCENT_END carries such a number
// alone. A listener has to compare both to follow one load among several.
struct ResourcesPercent {
    int value = 0;
    /// The load's number, which tells simultaneous loads apart.
    int type = 0;
};

struct TooltipData {
    std::string text;
    // A plain pointer, which does not keep the target alive. A listener that stores it must not
    // outlast the target.
    DisplayObject* target = nullptr;
};

// The template argument is what a message carries; an empty one means that the message itself is
// all the news.
struct SignalsDef {
    // The game window.
    static constexpr Message<> GAME_LOADED{"GAME_LOADED"};
    static constexpr Message<> GAME_WINDOW_CLOSE{"GAME_WINDOW_CLOSE"};
    // One letter away from GAME_WINDOW_CLOSE. SliderDravoline allows dragging again on this one,
    // not on the other.
    static constexpr Message<> GAME_WINDOW_CLOSED{"GAME_WINDOW_CLOSED"};

    // The account.
    /// False after a full account reply, true after any smaller change.
    static constexpr Message<bool> USER_INFO_UPDATE{"USER_INFO_UPDATE"};
    /// Whether the player is logged in.
    static constexpr Message<bool> FACEBOOK_LOGIN_UPDATE{"FACEBOOK_LOGIN_UPDATE"};
    static constexpr Message<> TOKEN_UPDATE{"TOKEN_UPDATE"};
    static constexpr Message<> CONNECTION_LOST{"CONNECTION_LOST"};

    // Content.
    static constexpr Message<> RESOURCES_UPDATED{"RESOURCES_UPDATED"};
    static constexpr Message<ResourcesPercent> RESOURCES_PERCENT{"RESOURCES_PERCENT"};
    /// The load's number.
    static constexpr Message<int> RESOURCES_PERCENT_END{"RESOURCES_PERCENT_END"};
    // The text says GAME where the constant says GAMES, so a search by text needs the singular.
    static constexpr Message<> GAMES_SKIN_LOADED{"GAME_SKIN_LOADED"};
    static constexpr Message<> GAMES_ICONS_INITED{"GAMES_ICONS_INITED"};

    // The mute flags.
    static constexpr Message<> SOUNDS_OFF{"SOUNDS_OFF"};
    static constexpr Message<> SOUNDS_ON{"SOUNDS_ON"};
    // The background has its own pair of messages, separate from SOUNDS_OFF and SOUNDS_ON.
    static constexpr Message<> SOUNDS_BG_OFF{"SOUNDS_BG_OFF"};
    static constexpr Message<> SOUNDS_BG_ON{"SOUNDS_BG_ON"};

    // Sliders and tips.
    static constexpr Message<> SLIDER_CREATED{"SLIDER_CREATED"};
    static constexpr Message<> SLIDER_RIGHT_SHOW{"SLIDER_RIGHT_SHOW"};
    static constexpr Message<> SLIDER_RIGHT_HIDE{"SLIDER_RIGHT_HIDE"};
    static constexpr Message<> BOTTOM_FRIENDS_START_DRAG{"BOTTOM_FRIENDS_START_DRAG"};
    // SliderDravoline refuses drags from here until BOTTOM_SLIDER_STOP_DRAG or another message
    // that allows them, so each start needs its stop.
    static constexpr Message<> BOTTOM_SLIDER_START_DRAG{"BOTTOM_SLIDER_START_DRAG"};
    static constexpr Message<> BOTTOM_SLIDER_STOP_DRAG{"BOTTOM_SLIDER_STOP_DRAG"};
    static constexpr Message<> BOTTOM_SLIDER_SHOW{"BOTTOM_SLIDER_SHOW"};
    // Carries no state, so a sender that needs a certain result uses the show or hide message.
    static constexpr Message<> BOTTOM_SLIDER_TOGGLE{"BOTTOM_SLIDER_TOGGLE"};
    static constexpr Message<> BOTTOM_SLIDER_HIDE{"BOTTOM_SLIDER_HIDE"};
    static constexpr Message<TooltipData> TOOLTIP_TEXT_SHOW{"TOOLTIP_TEXT_SHOW"};
    static constexpr Message<> TOOLTIP_TEXT_HIDE{"TOOLTIP_TEXT_HIDE"};

    // Windows.
    /// The window, or null.
    static constexpr Message<DisplayObject*> POPUP_SHOWED{"POPUP_SHOWED"};
    // Does not say which window has gone, unlike POPUP_SHOWED, which carries a pointer.
    static constexpr Message<> POPUP_HIDED{"POPUP_HIDED"};
    // SliderDravoline takes this as leave to drag, even though a popup may have locked it before.
    static constexpr Message<> SHOW_SELECT_GAME_WINDOW{"SHOW_SELECT_GAME_WINDOW"};
    static constexpr Message<> SHOW_ANIMATED_PRELOADER{"SHOW_ANIMATED_PRELOADER"};
    static constexpr Message<> SHOW_WINDOWS_PRELOADER{"SHOW_WINDOWS_PRELOADER"};
    static constexpr Message<> HIDE_WINDOWS_PRELOADER{"HIDE_WINDOWS_PRELOADER"};

    // Mini-games.
    static constexpr Message<> DAILY_BONUS_PLAY{"DAILY_BONUS_PLAY"};
    /// The score.
    static constexpr Message<int> DAILY_BONUS_FINISH{"DAILY_BONUS_FINISH"};
    // This message and the next two carry callbacks; closing and buying carry nothing.
    static constexpr Message<ReplyCallbacks> FORTUNE_WHEEL_INIT{"FORTUNE_WHEEL_INIT"};
    static constexpr Message<ReplyCallbacks> FORTUNE_WHEEL_SPIN{"FORTUNE_WHEEL_SPIN"};
    static constexpr Message<ReplyCallbacks> FORTUNE_WHEEL_FINISH{"FORTUNE_WHEEL_FINISH"};
    static constexpr Message<> FORTUNE_WHEEL_CLOSE{"FORTUNE_WHEEL_CLOSE"};
    static constexpr Message<> FORTUNE_WHEEL_BUY{"FORTUNE_WHEEL_BUY"};

    // Hooks for tracking.
    /// The price.
    static constexpr Message<double> TRACK_START_PURCHASE{"TRACK_START_PURCHASE"};
    /// The new level.
    static constexpr Message<int> TRACK_LEVEL_UP{"TRACK_LEVEL_UP"};
    // The tracking messages from here on carry no data, unlike the purchase and the level above.
    static constexpr Message<> TRACK_FB_CONNECT_CLICK{"TRACK_FB_CONNECT_CLICK"};
    static constexpr Message<> TRACK_WHEEL_START{"TRACK_WHEEL_START"};
    static constexpr Message<> TRACK_SLOT_CONTINUE_CLICK{"TRACK_SLOT_CONTINUE_CLICK"};
    static constexpr Message<> TRACK_SLOT_DOWNLOAD{"TRACK_SLOT_DOWNLOAD"};
    static constexpr Message<> TRACK_QUIT{"TRACK_QUIT"};
};

} // namespace solvenna::lobby
