/*
 * Collects coupons from launch links in a queue and redeems them once the lobby's start is
 * complete, since a link can arrive before that. A credits coupon goes to the server directly,
 * while a spins coupon opens a window to choose the game. Success comes back as the REDEEM_COUPON
 * message, and an error as a word that is looked up in a table of alerts.
 */
#include "lobby/modules/CouponsRedeemer.h"

#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Runtime.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cmath>

namespace solvenna::lobby {

namespace {

using Windows = WindowsClientManager;

// One row per known error word, which has to match exactly. An empty text key means that the alert
// is shown without a text from the locale.
struct CouponAlert {
    std::string_view word;
    std::string_view alert;
    std::string_view textKey;
};

constexpr CouponAlert COUPON_ALERTS[] = {
    {ServerErrors::SERVER_ERROR_COUPON_LIMIT_ERROR, Windows::ALERT_CASUAL, LocalDef::MAIN_COUPON_LIMIT},
    {ServerErrors::SERVER_ERROR_COUPON_NOTFOUND_ERROR, Windows::ALERT_COUPON_EXPIRED, {}},
    {ServerErrors::SERVER_ERROR_COUPON_OWNER_ERROR, Windows::ALERT_CASUAL, LocalDef::MAIN_COUPON_YOU_CREATE},
    {ServerErrors::SERVER_ERROR_COUPON_REDEEMED_ERROR, Windows::ALERT_REDEEME_COUPON_ERROR,
     LocalDef::MAIN_COUPON_ERROR},
    {ServerErrors::SERVER_ERROR_GIFT_GAME_ID, Windows::ALERT_COUPON_EXPIRED, {}},
};

/// What stands between `opening` and the last `closing` on its line. Both are in lower case and match any case.
std::string between(const std::string& text, std::string_view opening, std::string_view closing) {
    // Only ASCII is folded, which keeps every character at its place.
    std::string folded = text;
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });

    const std::size_t openingAt = folded.find(opening);
    if (openingAt == std::string::npos)
        return {};
    const std::size_t start = openingAt + opening.size();
    // The search runs backwards from the line's end, or from the text's end if there is no line
    // break. A closing that is found before the start counts as missing.
    const std::size_t end = folded.rfind(closing, folded.find_first_of("\r\n", start));
    return end == std::string::npos || end < start ? "" : text.substr(start, end - start);
}

} // namespace

std::optional<CouponsRedeemer::Coupon> CouponsRedeemer::parseLink(std::string_view link) {
    const std::string text = percentDecode(link);
    // "coupon_id=A1&coupon_type=SPINS&source=mail" gives the id "A1" and the type "SPINS". The
    // values keep the letter case of the link.
    Coupon coupon{between(text, "coupon_id=", "&coupon_type="), between(text, "coupon_type=", "&source=")};
    if (coupon.id.empty() || coupon.type.empty())
        return {};
    return coupon;
}

void CouponsRedeemer::init() {
    addListener(&CouponsRedeemer::onMessage);
    runtime().services().device().onLaunch(this, [this](const auto& arguments) { onLaunch(arguments); });
}

void CouponsRedeemer::onMessage(const Envelope& msg) {
    if (msg.is(MsgDef::LOBBY_INIT_COMPLETE)) {
        // Set before the queue is emptied; from here on onLaunch() redeems a coupon at once.
        started_ = true;
        redeemQueued();
    } else if (const Value* result = msg.as(MsgDef::REDEEM_COUPON)) {
        // Without a value the alert still tells of the success; the account that follows shows the coins.
        const double value = result->numberAt("couponValue", NOT_A_NUMBER);
        getModule<Windows>().showAlert(Windows::ALERT_COUPON_REDEEMED_SUCCESSFULLY,
                                       std::isnan(value) ? Value() : Value(value));
        // Asks for the account again, so that the new balance reaches the lobby.
        getModule<ServerConnManager>().getUserInfoSecond();
    }
}

void CouponsRedeemer::onLaunch(const std::vector<std::string>& arguments) {
    // Only the first argument is read as a link; no arguments, or a link without both values, adds
    // nothing.
    if (const auto coupon = arguments.empty() ? std::nullopt : parseLink(arguments.front()))
        queue_.push_back(*coupon);
    if (started_)
        redeemQueued();
}

void CouponsRedeemer::redeemQueued() {
    // The queue is emptied before the loop, so a coupon added meanwhile neither disturbs the loop
    // nor gets lost, and none is redeemed twice.
    for (const Coupon& coupon : std::exchange(queue_, {})) {
        if (coupon.type == COUPON_TYPE_CREDITS)
            redeemCreditsCoupon(coupon.id);
        else if (coupon.type == COUPON_TYPE_SPINS)
            redeemSpinsCoupon(coupon.id);
    }
}

void CouponsRedeemer::redeemCreditsCoupon(const std::string& couponID) {
    getModule<ServerConnManager>().redeemCoupon(
        couponID, ServerConnManager::NO_GAME,
        {this, [this](const std::string& word) { serverAnswerHaveCouponErrors(word); }});
}

void CouponsRedeemer::redeemSpinsCoupon(const std::string& couponID) const {
    getModule<Windows>().showWindow(Windows::WIN_SELECT_GAME_FOR_REDEEM_SPINS_COUPON, couponID, true, false);
}

bool CouponsRedeemer::serverAnswerHaveCouponErrors(std::string_view word) const {
    for (const auto& [known, alert, textKey] : COUPON_ALERTS) {
        if (known == word) {
            // An alert without a key skips the look-up, because getString() throws for a key that
            // the language lacks.
            getModule<Windows>().showAlert(alert, textKey.empty() ? "" : LocaleManager::getString(textKey));
            return true;
        }
    }
    return false;
}

} // namespace solvenna::lobby
