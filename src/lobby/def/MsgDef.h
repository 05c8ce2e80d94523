// The lobby's bus messages about its life, the server, the account and the games. The others are in SignalsDef.
#pragma once

#include "platform/core/Message.h"
#include "platform/core/OwnedCallback.h"

#include <optional>
#include <string>
#include <vector>

namespace solvenna {
class Value;
}

namespace solvenna::lobby {

struct LoadProgressData {
    int gameID = 0;
    /// 1 is queued or starting, up to 50 downloading, above that unpacking.
    int percent = 0;
};

struct MsgDef {
    // Errors that are only logged.
    static constexpr Message<std::string> LOG_ERROR{"LOG_ERROR"};
    static constexpr Message<std::string> LOG_ERROR_ADVANCED{"LOG_ERROR_ADVANCED"};
    /// A promotion tile has started its loader again.
    static constexpr Message<> LOADER_CREATED{"LOADER_CREATED"};

    // The lobby's life.
    static constexpr Message<> LOBBY_INIT_STARTED{"LOBBY_INIT_STARTED"};
    static constexpr Message<> LOBBY_INIT_FAILED{"LOBBY_INIT_FAILED"};
    static constexpr Message<> LOBBY_INIT_COMPLETE{"LOBBY_INIT_COMPLETE"};
    static constexpr Message<> LOBBY_RESTART{"LOBBY_RESTART"};
    static constexpr Message<> LOBBY_NO_CONNECTION{"LOBBY_NO_CONNECTION"};
    static constexpr Message<> START_DESTROY{"START_DESTROY"};
    static constexpr Message<> APP_ACTIVATE{"APP_ACTIVATE"};
    static constexpr Message<> APP_DEACTIVATE{"APP_DEACTIVATE"};

    // Sounds, by their names in SoundList.
    static constexpr Message<std::string_view> PLAY_SOUND{"PLAY_SOUND"};
    static constexpr Message<std::string_view> STOP_SOUND{"STOP_SOUND"};

    // The account.
    static constexpr Message<> BADGES_UPDATE{"BADGES_UPDATE"};
    static constexpr Message<> GAMES_UPDATE{"GAMES_UPDATE"};
    static constexpr Message<> GIFTS_UPDATED{"GIFTS_UPDATED"};
    static constexpr Message<> COLLECT_HOURLY_BONUS{"COLLECT_HOURLY_BONUS"};
    /// The recipients' social ids.
    static constexpr Message<std::vector<std::string>> GIFT_GIVE{"GIFT_GIVE"};
    static constexpr Message<std::vector<std::string>> INVITES_SENT{"INVITES_SENT"};

    // Downloads of games, which are named by id.
    static constexpr Message<LoadProgressData> GAME_LOAD_PROGRESS{"GAME_LOAD_PROGRESS"};
    static constexpr Message<int> GAME_RESOURCES_LOADED{"GAME_RESOURCES_LOADED"};
    static constexpr Message<int> GAME_RESOURCES_REMOVED{"GAME_RESOURCES_REMOVED"};

    // What the server client reports: an error's text, or a reply's `result`.
    static constexpr Message<std::string> ERROR_CRITICAL{"ERROR_CRITICAL"};
    static constexpr Message<std::string> ERROR_NOT_CRITICAL{"ERROR_NOT_CRITICAL"};
    static constexpr Message<std::string> ERROR_TIMER_COLLECT_HOURLY_BONUS{"ERROR_TIMER_COLLECT_HOURLY_BONUS"};
    static constexpr Message<Value> GOT_USER_INFO{"GOT_USER_INFO"};
    static constexpr Message<Value> GOT_JACKPOT{"GOT_JACKPOT"};
    static constexpr Message<Value> HOURLY_BONUS_COLLECTED{"HOURLY_BONUS_COLLECTED"};
    static constexpr Message<Value> GOT_GIFTS{"GOT_GIFTS"};
    static constexpr Message<Value> GOT_UPDATE_GIFT_STATUS{"GOT_UPDATE_GIFT_STATUS"};
    static constexpr Message<Value> GOT_BADGES{"GOT_BADGES"};
    static constexpr Message<Value> REDEEM_COUPON{"REDEEM_COUPON"};
    /// The new session id.
    static constexpr Message<std::string> SESSION_UPDATED{"SESSION_UPDATED"};

    // Running a game.
    static constexpr Message<int> SELECT_GAME{"SELECT_GAME"};
    /// The game's id; none for a clip game.
    static constexpr Message<std::optional<int>> GAME_RUN{"GAME_RUN"};
    static constexpr Message<> GAME_CLOSE{"GAME_CLOSE"};
    static constexpr Message<> GAME_BEGIN_FREE_SPINS_OR_BONUS{"GAME_BEGIN_FREE_SPINS_OR_BONUS"};
    static constexpr Message<> GAME_END_FREE_SPINS_OR_BONUS{"GAME_END_FREE_SPINS_OR_BONUS"};

    // The screen.
    static constexpr Message<int> PAGE_SELECTED{"PAGE_SELECTED"};
    static constexpr Message<> CLOSE_ALL_WINDOWS{"CLOSE_ALL_WINDOWS"};
    static constexpr Message<> HIDE_LOBBY_BACKGROUND{"HIDE_LOBBY_BACKGROUND"};
    static constexpr Message<> SHOW_LOBBY_BACKGROUND{"SHOW_LOBBY_BACKGROUND"};
    static constexpr Message<> WINDOWS_RESIZE_SHADES{"WINDOWS_RESIZE_SHADES"};
    /// What to call when the panel has gone.
    static constexpr Message<OwnedCallback<>> PANEL_BOTTOM_SLIDE_DOWN{"PANEL_BOTTOM_SLIDE_DOWN"};
    /// True locks the button.
    static constexpr Message<bool> DISABLE_BUY_BTN{"DISABLE_BUY_BUTTON"};
};

} // namespace solvenna::lobby
