/*
 * Turns a decoded reply of the lobby server into nothing, for a success, or into a ServerError
 * with its severity and text. The reply is judged in a fixed order: first whether it has a
 * `result`, then whether its `error_description` is empty, and last by looking the word up in a
 * constant table. No state is kept and nothing is announced here; that is left to the caller.
 */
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

// Scanned from the top until a word matches. A word added to ServerErrors needs a row here too, or
// findError reports it as Critical with no text of its own.
constexpr KnownError KNOWN_ERRORS[] = {
    {ServerErrors::SERVER_ERROR_AUTHENTICATION, Critical, ServerErrors::ERROR_TEXT_AUTHENTICATION},
    {ServerErrors::SERVER_ERROR_SESSION, Critical, ServerErrors::ERROR_TEXT_SESSION},
    {ServerErrors::SERVER_ERROR_UID, NotCritical, ServerErrors::ERROR_TEXT_UID},
    {ServerErrors::SERVER_ERROR_PARAMS, NotCritical, ServerErrors::ERROR_TEXT_PARAMS},
    {ServerErrors::SERVER_ERROR_TIMER, BonusTimer, ServerErrors::ERROR_TEXT_TIMER},
    {ServerErrors::SERVER_ERROR_GIFT_NOTFOUND, NotCritical, ServerErrors::ERROR_TEXT_GIFT_NOTFOUND},
    {ServerErrors::SERVER_ERROR_GIFT_GAME_ID, NotCritical, ServerErrors::ERROR_TEXT_GIFT_GAME_ID},
    {ServerErrors::SERVER_ERROR_GIFT_UPDATE, NotCritical, ServerErrors::ERROR_TEXT_GIFT_UPDATE},
    {ServerErrors::SERVER_ERROR_GIFT_EXIST, NotCritical, ServerErrors::ERROR_TEXT_GIFT_EXIST},
    {ServerErrors::SERVER_ERROR_DAYBONUS_TIMENOTCOME, NotCritical, ServerErrors::ERROR_TEXT_DAYBONUS_TIMENOTCOME},
    {ServerErrors::SERVER_ERROR_COUPON_LIMIT_ERROR, NotCritical, ServerErrors::ERROR_TEXT_COUPON_LIMIT},
    {ServerErrors::SERVER_ERROR_COUPON_NOTFOUND_ERROR, NotCritical, ServerErrors::ERROR_TEXT_COUPON_NOTFOUND},
    {ServerErrors::SERVER_ERROR_COUPON_OWNER_ERROR, NotCritical, ServerErrors::ERROR_TEXT_COUPON_OWNER},
    {ServerErrors::SERVER_ERROR_COUPON_REDEEMED_ERROR, NotCritical, ServerErrors::ERROR_TEXT_COUPON_REDEEMED},
};

} // namespace

std::optional<ServerError> ServerErrors::findError(const Value& reply, bool (*readsResult)(const Value&)) {
    const auto error = [&](ServerError::Kind kind, std::string_view text) {
        return ServerError{kind, concat(text, reply.truthy() ? " " + reply.toJson() : "")};
    };
    const Value word = reply["error_description"];

    // Comes before the word is looked at, so a PARAMS_ERROR reply without a `result` is Critical,
    // not NotCritical.
    if (!reply["result"].exists())
        return error(Critical, ERROR_TEXT_RESULT_NULL);
    // A missing description is no success: it matches no row below and ends at the last return.
    if (word.isText() && word.text().empty()) {
        if (readsResult && !readsResult(reply["result"]))
            return error(Critical, ERROR_TEXT_RESULT_NULL);
        return {};
    }
    for (const KnownError& known : KNOWN_ERRORS)
        if (word == known.word)
            return error(known.kind, known.text);
    // For an unknown word the text is just the reply.
    return error(Critical, word.isAbsent() ? ERROR_TEXT_ERROR_DESC_NULL : "");
}

} // namespace solvenna::lobby
