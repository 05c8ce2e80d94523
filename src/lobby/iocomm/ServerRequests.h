// The table of the lobby server's requests: each one's path, and what it carries besides its own variables.
#pragma once

#include <string_view>

namespace solvenna {
class Value;
}

namespace solvenna::lobby {

// The rows below use both designated and positional initialisers, so the order of the fields
// matters: LB_SCORES_SFX, for one, needs `session` to stay second.
struct ServerRequest {
    // How compose adds the session id: not at all, among the request's variables, or in the
    // address itself, where it stays apart from the variables of a post.
    enum class Session { None, Variable, InPath };

    // Joined to the server's address after a slash, so it starts without one. The view owns no
    // text, so it must point at something lasting, such as a literal.
    std::string_view path;
    Session session = Session::Variable;
    /// The variable that gets a new cache-busting value, if any.
    std::string_view cacheVariable = {};
    bool post = false;
    bool useTimeout = true;
    /// The caller gets `result` whatever the reply says.
    bool ignoreErrors = false;
    /// When set, a successful reply whose `result` it cannot read counts as one without a result.
    bool (*readsResult)(const Value& result) = nullptr;
};

namespace requests {

inline constexpr std::string_view SERVER_LINK_SFX = "/";
// Has its own '=' because compose writes it into the address by hand; URL_VAR_SESSION2 is the bare
// name that UrlVariables takes.
inline constexpr std::string_view URL_VAR_SESSION = "sessionid=";
inline constexpr std::string_view URL_VAR_SESSION2 = "sessionid";
inline constexpr std::string_view URL_VAR_CACHE = "nocache";
inline constexpr std::string_view URL_VAR_CACHE1 = "nocache1";

// `variable` is for a request whose own variables already use "nocache": compose sets the cache
// value after the caller's variables, under this name.
constexpr ServerRequest uncached(std::string_view path, std::string_view variable = URL_VAR_CACHE) {
    return {.path = path, .cacheVariable = variable};
}
constexpr ServerRequest sessionless(std::string_view path) {
    return {.path = path, .session = ServerRequest::Session::None};
}
constexpr ServerRequest background(std::string_view path) {
    return {.path = path, .useTimeout = false};
}
// With `ignoreErrors`, a caller that gives a callback gets `result` even from an error reply, so
// it must test what it gets.
constexpr ServerRequest receiptCheck(std::string_view path) {
    return {.path = path, .session = ServerRequest::Session::InPath, .post = true, .ignoreErrors = true};
}

// The login starts without a session: the reply to CONNECT is what fills `sessionID`, so these two
// do not carry one.
inline constexpr ServerRequest GET_USER_ID = sessionless("mobile/getuserid");
inline constexpr ServerRequest CONNECT = sessionless("mobile/connect");
// Both account forms use this path and differ in "common": 0 asks for the full one, 1 for the
// short one. requestAccount sets `readsResult` on a copy, so this row has none.
inline constexpr ServerRequest USER_INFO_SFX{"mobile/accept"};
inline constexpr ServerRequest GET_TOKEN{"lobby/gettoken"};
inline constexpr ServerRequest ADD_DEVICE_TOKEN_SFX = background("mobile/adddevice");
inline constexpr ServerRequest DEL_DEVICE_TOKEN_SFX = background("mobile/deldevice");

inline constexpr ServerRequest JACKPOT_SFX = background("lobby/getjackpot");
inline constexpr ServerRequest LB_SCORES_SFX{"lobby/leaderboard", ServerRequest::Session::InPath};
inline constexpr ServerRequest COLLECT_HOURLY_BONUS_SFX = uncached("lobby/bonusget");
inline constexpr ServerRequest USER_BADGES_SFX{"lobby/budge"};

inline constexpr ServerRequest GIFTS_SFX{"lobby/gift"};
inline constexpr ServerRequest UPDATE_GIFT_STATUS_SFX = uncached("lobby/giftaccept");
inline constexpr ServerRequest GIFTS_RECEIVERS_SFX = uncached("lobby/giftsent");
inline constexpr ServerRequest SEND_GIFTS_SFX{
    .path = "lobby/giftgive", .cacheVariable = URL_VAR_CACHE, .ignoreErrors = true};
inline constexpr ServerRequest DELETE_GIFTS_SFX{"lobby/giftsdelete"};
inline constexpr ServerRequest ACCEPT_GIFTS_SFX{"lobby/giftsaccept"};
inline constexpr ServerRequest DELETE_GIFT_SFX{"lobby/giftdelete"};

// In these two the server reads the coupon's id from "nocache".
inline constexpr ServerRequest REDEEM_COUPON_SFX = uncached("lobby/couponaccept", URL_VAR_CACHE1);
inline constexpr ServerRequest COUPON_PUBLIC_SFX = uncached("lobby/couponpublic", URL_VAR_CACHE1);

inline constexpr ServerRequest DAILYBONUS_PLAY_SFX = uncached("lobby/dailybonusplay");
inline constexpr ServerRequest DAILYBONUS_FINISH_SFX = uncached("lobby/dailybonusfinish");
inline constexpr ServerRequest FORTUNE_WHEEL_INIT_SFX = uncached("wheel/init");
inline constexpr ServerRequest FORTUNE_WHEEL_SPIN_SFX = uncached("wheel/spin");
inline constexpr ServerRequest FORTUNE_WHEEL_FINISH_SFX = uncached("wheel/collect");

inline constexpr ServerRequest CHECK_TRANSACTION_SFX = receiptCheck("mobile/payment");
inline constexpr ServerRequest CHECK_TRANSACTION_ANDROID_SFX = receiptCheck("mobile/payment_android");
inline constexpr ServerRequest CHECK_WHEEL_TRANSACTION_SFX = receiptCheck("wheel/mbuy");
inline constexpr ServerRequest CHECK_WHEEL_TRANSACTION_ANDROID_SFX = receiptCheck("wheel/ambuy");

// These two carry the session as "key".
inline constexpr ServerRequest PAYMENT_WALL_SFX = sessionless("lobby/paymentwall");
inline constexpr ServerRequest CHECK_PAYMENT_WALL_SFX = sessionless("lobby/checkpaymentwall");

// Method names for the notices, not paths, so they have no ServerRequest.
inline constexpr std::string_view NOTIFY_METHOD_GAME_START = "start_game";
inline constexpr std::string_view NOTIFY_METHOD_GAME_STOP = "back_to_lobby";

} // namespace requests

} // namespace solvenna::lobby
