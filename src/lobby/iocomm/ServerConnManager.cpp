/*
 * Sends the lobby's requests to its server and turns replies into account and badge changes, bus
 * messages and calls back to whoever asked. Requests start from direct calls or from signals that
 * onMessage maps to them. Most pass through sendRequest with a result handler and an error
 * callback, while payment wall requests are loaded directly with the session id and game notices
 * go out with nobody reading the outcome. Handlers that take a balance note its version before
 * sending, so that a late reply does not overwrite a newer balance.
 */
#include "lobby/iocomm/ServerConnManager.h"

#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/ServerRequests.h"
#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/iocomm/URLLoaderAdvanced.h"
#include "lobby/sharedinfo/BadgesInfo.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/net/Network.h"

#include <cmath>

namespace solvenna::lobby {

using namespace requests;

namespace {

/// With nobody to read an untested reply, it is tested like any other.
std::function<void(const Value&)> ifGiven(const ReplyCallback& callback) {
    if (callback.isActive())
        return callback;
    // An empty function tests false; a function wrapped around an inactive callback would not, and
    // would look like a reader.
    return {};
}

// Fits a callback without arguments to a request whose result does not matter, only that it came.
// Unlike ifGiven it yields a handler even when the callback is inactive.
auto withoutResult(OwnedCallback<> callback) {
    return [callback](const Value&) { callback(); };
}

// The id goes in twice, as the hash and as the cache variable, so repeated requests for one coupon
// carry the same cache value while different coupons differ.
UrlVariables couponVariables(const std::string& couponID) {
    return {{"hash", couponID}, {std::string(URL_VAR_CACHE), couponID}};
}

UrlVariables receiptForm(const std::string& receipt, const std::string& productId, const std::string& transactionId) {
    return {{"receipt", receipt}, {"product_id", productId}, {"transaction_id", transactionId}};
}

// The keys are spelled differently from those in receiptForm, productId here against product_id
// there, so the two forms cannot stand in for each other.
UrlVariables androidReceiptForm(const std::string& token, const std::string& productId, const std::string& packageName,
                                const std::string& orderId) {
    return {{"purchaseToken", token}, {"productId", productId}, {"packageName", packageName}, {"orderId", orderId}};
}

} // namespace

// Must run before the methods that read netInfo_, such as notify and askPaymentWall, which use it
// without a test.
void ServerConnManager::init() {
    netInfo_ = getModule<NetInfo>();
    addListener(&ServerConnManager::onMessage);
}

// At most one branch runs for a message. Messages with a payload are matched by pointer, not by
// value, so a daily bonus score of 0 is still sent. The wheel signals bring both callbacks of the
// window that asked, and the daily bonus window is closed only once its result has arrived.
void ServerConnManager::onMessage(const Envelope& msg) {
    if (msg.is(SignalsDef::FACEBOOK_LOGIN_UPDATE))
        onSocialLoginUpdate();
    else if (msg.is(SignalsDef::DAILY_BONUS_PLAY))
        dailyBonusPlay();
    else if (const int* score = msg.as(SignalsDef::DAILY_BONUS_FINISH))
        dailyBonusFinish(*score, {this, [this](const Value&) { dispatch(SignalsDef::GAME_WINDOW_CLOSE); }});
    else if (const auto* onStarted = msg.as(SignalsDef::FORTUNE_WHEEL_INIT))
        fortuneWheelInit(onStarted->onResult, onStarted->onRefused);
    else if (const auto* onSpun = msg.as(SignalsDef::FORTUNE_WHEEL_SPIN))
        fortuneWheelSpin(onSpun->onResult, onSpun->onRefused);
    else if (const auto* onCollected = msg.as(SignalsDef::FORTUNE_WHEEL_FINISH))
        fortuneWheelFinish(onCollected->onResult, onCollected->onRefused);
    else if (msg.is(SignalsDef::FORTUNE_WHEEL_CLOSE))
        dispatch(SignalsDef::GAME_WINDOW_CLOSE);
    else if (msg.is(SignalsDef::FORTUNE_WHEEL_BUY))
        getModule<WindowsClientManager>().showWindow(WindowsClientManager::WIN_BUY_ROTATIONS);
}

// The handler keeps a reference to the message, not a copy, so the message must outlive the
// request. The MsgDef constants do; a temporary would not.
ServerConnManager::ResultHandler ServerConnManager::announceAs(const Message<Value>& message) const {
    return [this, &message](const Value& result) { dispatch(message, result); };
}

void ServerConnManager::updateToken() {
    sendRequest(GET_TOKEN, {}, [this](const Value& result) {
        // Stored before the update is announced, so listeners already read the new token.
        // GraphQueries reads it afresh for each loader it starts, so queries still pending pick it
        // up with their next one.
        netInfo_->accesstoken = result["token"].text();
        dispatch(SignalsDef::TOKEN_UPDATE);
    });
}

void ServerConnManager::sendDeviceToken(const std::string& token) {
    sendRequest(ADD_DEVICE_TOKEN_SFX, {{"token", token}});
}

void ServerConnManager::removeDeviceToken(const std::string& token) {
    sendRequest(DEL_DEVICE_TOKEN_SFX, {{"token", token}});
}

void ServerConnManager::getJackpot() {
    sendRequest(JACKPOT_SFX, {}, [this](const Value& result) {
        // A falsy result is dropped here, so GOT_JACKPOT from this request carries a value that
        // listeners can use.
        if (result.truthy())
            dispatch(MsgDef::GOT_JACKPOT, result);
    });
}

void ServerConnManager::getLbScores(int timerange, const std::string& facebookids, ReplyCallback callback,
                                    ErrorCallback errorCallback) {
    UrlVariables variables{{"option", timerange}};
    // An empty list leaves the variable out altogether instead of sending it empty.
    if (!facebookids.empty())
        variables.set("friends", facebookids);
    sendRequest(LB_SCORES_SFX, variables, callback, errorCallback);
}

void ServerConnManager::collectHourlyBonus(int /*friendsCount*/, ErrorCallback errorCallback) {
    // The account is read again from here, not by the lobby's button: the reply may come after a game has opened and
    // the button has gone with the lobby's panels.
    sendRequest(
        COLLECT_HOURLY_BONUS_SFX, {},
        [this](const Value& result) {
            // Listeners hear of the bonus before the account is asked for, so what they read from
            // UserInfo at that moment can still date from before it.
            dispatch(MsgDef::HOURLY_BONUS_COLLECTED, result);
            getUserInfoSecond();
        },
        errorCallback);
}

void ServerConnManager::getBadges(ReplyCallback callback) {
    sendRequest(USER_BADGES_SFX, {}, [this, callback](const Value& result) {
        // The shared badges are set first, so both the listeners and the caller, who hears last,
        // find them up to date.
        getModule<BadgesInfo>().setUserBadges(result.text());
        dispatch(MsgDef::GOT_BADGES, result);
        callback(result);
    });
}

// The result goes to whoever listens on the bus, but a refusal only to the caller that asked.
void ServerConnManager::getGifts(ErrorCallback errorCallback) {
    sendRequest(GIFTS_SFX, {}, announceAs(MsgDef::GOT_GIFTS), errorCallback);
}

void ServerConnManager::updateGiftStatus(const std::string& giftToken, const std::string& gameID,
                                         ReplyCallback callback, ErrorCallback errorCallback) {
    UrlVariables variables{{"gift", giftToken}};
    if (!gameID.empty())
        variables.set("game", gameID);
    // The caller hears before the bus does, the reverse of getBadges, so its own handling is done
    // when other listeners react.
    const auto onResult = [this, callback](const Value& result) {
        callback(result);
        dispatch(MsgDef::GOT_UPDATE_GIFT_STATUS, result);
    };
    sendRequest(UPDATE_GIFT_STATUS_SFX, variables, onResult, errorCallback);
}

void ServerConnManager::getGiftsRecievers(ReplyCallback callback, ErrorCallback errorCallback) {
    sendRequest(GIFTS_RECEIVERS_SFX, {}, callback, errorCallback);
}

void ServerConnManager::sendGifts(const std::string& giftType, const std::vector<std::string>& facebookidsArray,
                                  ReplyCallback callback, ErrorCallback errorCallback) {
    // The receivers travel as one variable: ids 12 and 34 go out as "12,34".
    sendRequest(SEND_GIFTS_SFX, {{"type", giftType}, {"user", join(facebookidsArray, ",")}}, ifGiven(callback),
                errorCallback);
}

void ServerConnManager::deleteAllGifts(OwnedCallback<> completeCallback, ErrorCallback errorCallback) {
    sendRequest(DELETE_GIFTS_SFX, {}, withoutResult(completeCallback), errorCallback);
}

void ServerConnManager::acceptAllGifts(OwnedCallback<> completeCallback, ErrorCallback errorCallback) {
    sendRequest(ACCEPT_GIFTS_SFX, {}, withoutResult(completeCallback), errorCallback);
}

void ServerConnManager::deleteGift(const std::string& giftID, OwnedCallback<> completeCallback,
                                   ErrorCallback errorCallback) {
    sendRequest(DELETE_GIFT_SFX, {{"gift", giftID}}, withoutResult(completeCallback), errorCallback);
}

// NO_GAME leaves the game variable out. The result has no callback of its own and arrives as the
// REDEEM_COUPON message; only a refusal comes back to the caller.
void ServerConnManager::redeemCoupon(const std::string& couponID, int gameID, ErrorCallback errorCallback) {
    UrlVariables variables = couponVariables(couponID);
    if (gameID != NO_GAME)
        variables.set("game", gameID);
    sendRequest(REDEEM_COUPON_SFX, variables, announceAs(MsgDef::REDEEM_COUPON), errorCallback);
}

void ServerConnManager::couponPublished(const std::string& couponID) {
    // Must be read before the request leaves. Read in the handler, it would count balances that
    // came in meanwhile and the reply would always look like the newest.
    const int versionAsked = UserInfo::balanceVersion();
    sendRequest(COUPON_PUBLIC_SFX, couponVariables(couponID), [this, versionAsked](const Value& result) {
        // A balance of 0 is a balance all the same.
        if (const double balance = result["balance"].numberOr(NOT_A_NUMBER); !std::isnan(balance))
            takeRepliedBalance(balance, versionAsked);
    });
}

/// Another balance that came in while the request was out may have been read after this one: a retry gets the reply
/// that the server kept from the first try, and the game's replies come in their own order. Only the account then tells
/// which is right.
void ServerConnManager::takeRepliedBalance(double balance, int versionAsked) {
    // Nothing is set on this path, and the game is not told: the balance in hand stays until the
    // account reply brings the right one.
    if (!UserInfo::isNewestBalance(versionAsked))
        return getUserInfoSecond();
    getModule<UserInfo>().setBalance(balance);
    // Sent after the account holds the new balance, so that the two do not disagree when the game
    // hears of it.
    ToEngineMessagesSender::getInstance().sendUpdateBalance();
}

void ServerConnManager::dailyBonusPlay(ReplyCallback callback) {
    sendRequest(DAILYBONUS_PLAY_SFX, {}, callback);
}

void ServerConnManager::dailyBonusFinish(int value, ReplyCallback callback) {
    sendRequest(DAILYBONUS_FINISH_SFX, {{"score", value}}, callback);
}

void ServerConnManager::fortuneWheelInit(ReplyCallback callback, ErrorCallback errorCallback) {
    sendRequest(FORTUNE_WHEEL_INIT_SFX, {}, callback, errorCallback);
}

void ServerConnManager::fortuneWheelSpin(ReplyCallback callback, ErrorCallback errorCallback) {
    const int versionAsked = UserInfo::balanceVersion();
    sendRequest(
        FORTUNE_WHEEL_SPIN_SFX, {},
        [this, callback, versionAsked](const Value& result) {
            // Only a finishing spin brings its balance into the account. A reply with spins 2,
            // balance 500 and a falsy finish sets the spins to 2 and leaves the balance; with a
            // truthy finish it sets both. This comes before the callback, so the window reads
            // current values.
            takeWheelResult(result, result["finish"].truthy(), versionAsked);
            callback(result);
        },
        errorCallback);
}

void ServerConnManager::fortuneWheelFinish(ReplyCallback callback, ErrorCallback errorCallback) {
    const int versionAsked = UserInfo::balanceVersion();
    sendRequest(
        FORTUNE_WHEEL_FINISH_SFX, {},
        [this, callback, versionAsked](const Value& result) {
            // Collecting ends the wheel, so the balance is taken without looking for a finish
            // mark.
            takeWheelResult(result, true, versionAsked);
            callback(result);
        },
        errorCallback);
}

void ServerConnManager::takeWheelResult(const Value& result, bool withBalance, int versionAsked) {
    auto& user = getModule<UserInfo>();
    // A balance or a count that is no number leaves the known one; the account is read again when the wheel closes.
    if (withBalance && result.has("balance")) {
        // An overtaken balance is replaced by a fresh read of the account, but the spins below are
        // still taken from this reply.
        if (!UserInfo::isNewestBalance(versionAsked))
            getUserInfoSecond();
        else if (const double balance = result.numberAt("balance", NOT_A_NUMBER); !std::isnan(balance))
            user.setBalance(balance);
    }
    // The known count is the fallback: with 3 spins left, an unreadable value writes 3 again. A
    // reply without the key changes nothing.
    if (result.has("spins"))
        user.setWheelSpins(toInt(result.numberAt("spins", user.WheelSpins())));
}

// The four purchase checks differ in two ways: the request tells wheel purchases from the others,
// and the form depends on whether a receipt or an Android purchase token proves the purchase. A
// caller that passes no result callback gets the reply tested for it, by way of ifGiven.
void ServerConnManager::checkTransaction(const std::string& receipt, const std::string& productId,
                                         const std::string& transactionId, ReplyCallback callback,
                                         ErrorCallback errorCallback) {
    sendRequest(CHECK_TRANSACTION_SFX, receiptForm(receipt, productId, transactionId), ifGiven(callback),
                errorCallback);
}

void ServerConnManager::checkWheelTransaction(const std::string& receipt, const std::string& productId,
                                              const std::string& transactionId, ReplyCallback callback,
                                              ErrorCallback errorCallback) {
    sendRequest(CHECK_WHEEL_TRANSACTION_SFX, receiptForm(receipt, productId, transactionId), ifGiven(callback),
                errorCallback);
}

void ServerConnManager::checkTransactionAndroid(const std::string& token, const std::string& productId,
                                                const std::string& packageName, const std::string& orderId,
                                                ReplyCallback callback, ErrorCallback errorCallback) {
    sendRequest(CHECK_TRANSACTION_ANDROID_SFX, androidReceiptForm(token, productId, packageName, orderId),
                ifGiven(callback), errorCallback);
}

void ServerConnManager::checkWheelTransactionAndroid(const std::string& token, const std::string& productId,
                                                     const std::string& packageName, const std::string& orderId,
                                                     ReplyCallback callback, ErrorCallback errorCallback) {
    sendRequest(CHECK_WHEEL_TRANSACTION_ANDROID_SFX, androidReceiptForm(token, productId, packageName, orderId),
                ifGiven(callback), errorCallback);
}

void ServerConnManager::getPaymentWallUrl(ReplyCallback callback, const std::string& externalId,
                                          const std::string& name, double amount, const std::string& lang,
                                          const std::string& currencyCode, const std::string& widget,
                                          ErrorCallback errorCallback) {
    const UrlVariables variables{{"ag_external_id", externalId}, {"ag_name", name}, {"amount", amount}, {"lang", lang},
                                 {"currencyCode", currencyCode}, {"widget", widget}};
    askPaymentWall(PAYMENT_WALL_SFX, variables, callback, errorCallback);
}

// No error callback is passed, so the caller hears only of a reply that parses and must not count
// on an answer to each question.
void ServerConnManager::getPaymentWallStatus(ReplyCallback callback, const std::string& externalId) {
    askPaymentWall(CHECK_PAYMENT_WALL_SFX, {{"ag_external_id", externalId}}, callback);
}

// Loads the address itself instead of using sendRequest, and hands the caller the parsed reply
// untested. What counts as success is for the caller to read from it.
void ServerConnManager::askPaymentWall(const ServerRequest& request, UrlVariables variables, ReplyCallback callback,
                                       ErrorCallback errorCallback) {
    // The error callback runs here before the method returns, so a caller must have its own state
    // ready before it asks. Without a session id there would be no key to send.
    if (!requireServer() || netInfo_->sessionID.empty())
        return errorCallback("");
    // The variables are this method's own copy, so adding the key does not touch the caller's.
    variables.set("key", netInfo_->sessionID);
    // Text that does not parse counts as no reply, which ErrorCallback expresses as an empty word.
    const auto onReply = [callback, errorCallback](const std::string& text) {
        if (const auto reply = Value::tryParse(text))
            callback(*reply);
        else
            errorCallback("");
    };
    // The loader's own error text is dropped for the same empty word, so callers have a single
    // failure case to handle.
    URLLoaderAdvanced::load(this, compose(request, variables), request.useTimeout, onReply,
                            [errorCallback](const std::string&) { errorCallback(""); });
}

// Start and stop notices differ only in the method name; the balance is the one the caller holds
// at that moment.
void ServerConnManager::notifyGameStart(int gameId, double balance) {
    notify(NOTIFY_METHOD_GAME_START, gameId, balance);
}

void ServerConnManager::notifyGameStop(int gameId, double balance) {
    notify(NOTIFY_METHOD_GAME_STOP, gameId, balance);
}

void ServerConnManager::notify(std::string_view method, int gameId, double balance) {
    // Without an address for game notices there is nobody to tell, and the notice is skipped
    // silently.
    if (netInfo_->gameRestURL.empty())
        return;
    // The token is read as the notice is built, so a notice after updateToken's reply carries the
    // new one.
    const UrlVariables variables{
        {"method", method}, {"game_id", gameId}, {"access_token", netInfo_->accesstoken}, {"balance", balance}};
    // The last notice is sent as the lobby restarts, so the runtime sees it through.
    runtime().network().send(runtime().scope(), HttpRequest::get(netInfo_->gameRestURL, variables),
                             [](const LoadResult&) {});
}

} // namespace solvenna::lobby
