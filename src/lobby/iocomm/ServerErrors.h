// The lobby server's error words, and what each reply that is no success is reported as.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solvenna {
class Value;
}

namespace solvenna::lobby {

// `kind` picks the message that reportError sends, and `text` is what that message carries.
struct ServerError {
    // Critical goes out as ERROR_CRITICAL, the two others as ERROR_NOT_CRITICAL. BonusTimer sends
    // ERROR_TIMER_COLLECT_HOURLY_BONUS before that, so one bonus claimed too early brings two
    // messages.
    enum class Kind { Critical, NotCritical, BonusTimer };

    Kind kind;
    /// Ends with the reply itself.
    std::string text;
};

struct ServerErrors {
    // The SERVER_ERROR words are compared whole with the reply's `error_description`, so they must
    // match the server's spelling exactly. If one is changed here, KNOWN_ERRORS no longer matches
    // what the server sends, and those replies turn Critical.
    static constexpr std::string_view SERVER_ERROR_AUTHENTICATION = "AUTHENTICATE_ERROR";
    static constexpr std::string_view SERVER_ERROR_SESSION = "SESSION_ERROR";
    static constexpr std::string_view SERVER_ERROR_UID = "UID_ERROR";
    static constexpr std::string_view SERVER_ERROR_PARAMS = "PARAMS_ERROR";
    // The one word whose kind is BonusTimer.
    static constexpr std::string_view SERVER_ERROR_TIMER = "TIMER_ERROR";
    static constexpr std::string_view SERVER_ERROR_GIFT_NOTFOUND = "GIFT_NOTFOUND_ERROR";
    static constexpr std::string_view SERVER_ERROR_GIFT_GAME_ID = "GAME_ID_ERROR";
    static constexpr std::string_view SERVER_ERROR_GIFT_UPDATE = "GIFT_UPDATE_ERROR";
    static constexpr std::string_view SERVER_ERROR_GIFT_EXIST = "GIFT_EXIST_ERROR";
    // Unlike TIMER_ERROR, this is plain NotCritical and sends no bonus timer message.
    static constexpr std::string_view SERVER_ERROR_DAYBONUS_TIMENOTCOME = "DAYBONUS_TIMENOTCOME";
    static constexpr std::string_view SERVER_ERROR_COUPON_LIMIT_ERROR = "COUPON_LIMIT_ERROR";
    static constexpr std::string_view SERVER_ERROR_COUPON_NOTFOUND_ERROR = "COUPON_NOTFOUND_ERROR";
    static constexpr std::string_view SERVER_ERROR_COUPON_OWNER_ERROR = "COUPON_OWNER_ERROR";
    static constexpr std::string_view SERVER_ERROR_COUPON_REDEEMED_ERROR = "COUPON_REDEEMED_ERROR";

    // findError puts a space and the reply's JSON after the text it picks, so a PARAMS_ERROR ends
    // in "is missing or invalid. {...}".
    static constexpr std::string_view ERROR_TEXT_AUTHENTICATION =
        "Authentication error!!! \n Game server could not validate the session.";
    static constexpr std::string_view ERROR_TEXT_SESSION =
        "Session error!!! \n Game server could not find the session in the database.";
    static constexpr std::string_view ERROR_TEXT_UID =
        "UID error!!! \n Facebook user ID could not be found on the game server.";
    static constexpr std::string_view ERROR_TEXT_PARAMS =
        "Params error!!! \n One of the parameters is missing or invalid.";
    static constexpr std::string_view ERROR_TEXT_TIMER =
        "Error!!! \n Client tried collecting the bonus before expiration of the timer.";
    static constexpr std::string_view ERROR_TEXT_GIFT_NOTFOUND =
        "Error!!! \n Game server could not find the gift token in the database.";
    static constexpr std::string_view ERROR_TEXT_GIFT_GAME_ID =
        "Error!!! \n Game server could not find game ID in the database.";
    static constexpr std::string_view ERROR_TEXT_GIFT_UPDATE =
        "Error!!! \n Gift was already accepted, cannot accept twice.";
    static constexpr std::string_view ERROR_TEXT_GIFT_EXIST =
        "Error!!! \n The user already sent a gift to this recipient.";
    static constexpr std::string_view ERROR_TEXT_DAYBONUS_TIMENOTCOME = "Error!!! \n Day bonus time not come.";
    static constexpr std::string_view ERROR_TEXT_COUPON_LIMIT =
        "Error!!! \n The coupon limit was already reached. Coupon cannot be used.";
    static constexpr std::string_view ERROR_TEXT_COUPON_NOTFOUND =
        "Error!!! \n The coupon creation date is greater than 2 months and already expired or was not found in the "
        "database.";
    static constexpr std::string_view ERROR_TEXT_COUPON_OWNER =
        "Error!!! \n The coupon was created by the user who published it and cannot be redeemed.";
    static constexpr std::string_view ERROR_TEXT_COUPON_REDEEMED =
        "Error!!! \n The coupon was already redeemed by this user.";
    // Sent by requireServer when `gameServerNew` is empty. The request is then not made, so no
    // reply follows.
    static constexpr std::string_view ERROR_TEXT_SERVER_URL_NULL = "Error!!! Variable 'accessid' is null.";
    // For a request whose load failed; sendRequest puts a line break and the cause after it.
    static constexpr std::string_view ERROR_TEXT_IO_ERROR = "IO error!!!";
    // Stands for three cases: no `result`, a `result` that `readsResult` refuses, and, by way of
    // the empty object that decode returns, a reply that is not JSON.
    static constexpr std::string_view ERROR_TEXT_RESULT_NULL = "Error!!! \n Recieved data have no 'result'.";
    // Used when there is a `result` but no error description. An unknown description gets an empty
    // text instead.
    static constexpr std::string_view ERROR_TEXT_ERROR_DESC_NULL = "Error!!! \n Recieved data have no 'error_desc'.";

    /// Nothing for a success: a reply with a `result` and an empty `error_description`. A success whose `result`
    /// `readsResult` refuses counts as a reply without one.
    static std::optional<ServerError> findError(const Value& reply, bool (*readsResult)(const Value&) = nullptr);
};

} // namespace solvenna::lobby
