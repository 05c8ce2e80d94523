#include "lobby/iocomm/ServerErrors.h"

#include "platform/core/Strings.h"
#include "platform/core/Value.h"

namespace solvenna::lobby {

namespace {

using enum ServerError::Kind;

struct KnownError {
    std::string_view word;
    ServerError::Kind kind;
    std::string_view text;
};

constexpr KnownError KNOWN_ERRORS[] = {
    {ServerErrors::SERVER_ERROR_AUTHENTICATION, Critical,
     "Authentication error!!! \n Game server could not validate the session."},
    {ServerErrors::SERVER_ERROR_SESSION, Critical,
     "Session error!!! \n Game server could not find the session in the database."},
    {ServerErrors::SERVER_ERROR_UID, NotCritical,
     "UID error!!! \n Facebook user ID could not be found on the game server."},
    {ServerErrors::SERVER_ERROR_PARAMS, NotCritical, "Params error!!! \n One of the parameters is missing or invalid."},
    {ServerErrors::SERVER_ERROR_TIMER, BonusTimer,
     "Error!!! \n Client tried collecting the bonus before expiration of the timer."},
    {ServerErrors::SERVER_ERROR_GIFT_NOTFOUND, NotCritical,
     "Error!!! \n Game server could not find the gift token in the database."},
    {ServerErrors::SERVER_ERROR_GIFT_GAME_ID, NotCritical,
     "Error!!! \n Game server could not find game ID in the database."},
    {ServerErrors::SERVER_ERROR_GIFT_UPDATE, NotCritical,
     "Error!!! \n Gift was already accepted, cannot accept twice."},
    {ServerErrors::SERVER_ERROR_GIFT_EXIST, NotCritical, "Error!!! \n The user already sent a gift to this recipient."},
    {ServerErrors::SERVER_ERROR_DAYBONUS_TIMENOTCOME, NotCritical, "Error!!! \n Day bonus time not come."},
    {ServerErrors::SERVER_ERROR_COUPON_LIMIT_ERROR, NotCritical,
     "Error!!! \n The coupon limit was already reached. Coupon cannot be used."},
    {ServerErrors::SERVER_ERROR_COUPON_NOTFOUND_ERROR, NotCritical,
     "Error!!! \n The coupon creation date is greater than 2 months and already expired or was not found in the "
     "database."},
    {ServerErrors::SERVER_ERROR_COUPON_OWNER_ERROR, NotCritical,
     "Error!!! \n The coupon was created by the user who published it and cannot be redeemed."},
    {ServerErrors::SERVER_ERROR_COUPON_REDEEMED_ERROR, NotCritical,
     "Error!!! \n The coupon was already redeemed by this user."},
};

} // namespace

std::optional<ServerError> ServerErrors::findError(const Value& reply) {
    const auto error = [&](ServerError::Kind kind, std::string_view text) {
        return ServerError{kind, concat(text, reply.truthy() ? " " + reply.toJson() : "")};
    };
    const Value word = reply["error_description"];

    if (!reply["result"].exists())
        return error(Critical, ERROR_TEXT_RESULT_NULL);
    if (word.isText() && word.text().empty())
        return {};
    for (const KnownError& known : KNOWN_ERRORS)
        if (word == known.word)
            return error(known.kind, known.text);
    return error(Critical, word.isAbsent() ? ERROR_TEXT_ERROR_DESC_NULL : "");
}

} // namespace solvenna::lobby
