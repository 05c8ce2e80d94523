// The client of the lobby server: the login, and one operation for each request. A callback gets the reply's `result`
// if it is a success; errors go to the bus, and then to the request's error callback, which a caller that waits for
// the reply gives to end its wait. A request goes on when its callbacks' owner has gone.
//
//     server.getLbScores(0, "", {this, [this](const Value& scores) { show(scores); }});
//     server.fortuneWheelSpin({this, [this](const Value& result) { spin(result); }},
//                             {this, [this](const std::string&) { enableButtons(); }});
#pragma once

#include "lobby/Framework.h"
#include "lobby/iocomm/ReplyCallback.h"
#include "lobby/iocomm/ServerErrors.h"
#include "platform/core/Time.h"
#include "platform/net/Url.h"

namespace solvenna {
struct HttpRequest;
}

namespace solvenna::lobby {

class NetInfo;
struct ServerRequest;

class ServerConnManager : public Module, public ServerErrors {
public:
    static constexpr int NO_GAME = -1;

    void init() override;

    /// True until a second request has been started.
    bool isFirstRequest() const { return requestsCount_ <= 1; }

    // The session and the account.

    /// Opens a session and fetches the account, which ends in GOT_USER_INFO, or in LOBBY_INIT_FAILED when the server
    /// refuses the user id, the session or the account.
    void startLogin();
    void getUserID(ReplyCallback callback, ErrorCallback errorCallback = {});
    void connect(ReplyCallback callback, ErrorCallback errorCallback = {});
    void getUserInfo() { askFullAccount({}); }
    /// The full reload. It also refreshes the gifts and the game list, and sends no GOT_USER_INFO.
    void getUserInfoAgain();
    /// The short reload, for after anything that changes the balance.
    void getUserInfoSecond();
    void updateToken();
    void sendDeviceToken(const std::string& token);
    void removeDeviceToken(const std::string& token);

    // The lobby.

    void getJackpot();
    void getLbScores(int timerange = 0, const std::string& facebookids = "", ReplyCallback callback = {},
                     ErrorCallback errorCallback = {});
    /// The server counts the friends itself.
    void collectHourlyBonus(int friendsCount = 0, ErrorCallback errorCallback = {});
    void getBadges(ReplyCallback callback = {});

    // Gifts and coupons.

    void getGifts(ErrorCallback errorCallback = {});
    void updateGiftStatus(const std::string& giftToken, const std::string& gameID = "", ReplyCallback callback = {},
                          ErrorCallback errorCallback = {});
    void getGiftsRecievers(ReplyCallback callback, ErrorCallback errorCallback = {});
    /// Calls back also for an error reply; `errorCallback` hears only of a failure.
    void sendGifts(const std::string& giftType, const std::vector<std::string>& facebookidsArray,
                   ReplyCallback callback, ErrorCallback errorCallback = {});
    void deleteAllGifts(OwnedCallback<> completeCallback, ErrorCallback errorCallback = {});
    void acceptAllGifts(OwnedCallback<> completeCallback, ErrorCallback errorCallback = {});
    void deleteGift(const std::string& giftID, OwnedCallback<> completeCallback, ErrorCallback errorCallback = {});
    void redeemCoupon(const std::string& couponID, int gameID = NO_GAME, ErrorCallback errorCallback = {});
    void couponPublished(const std::string& couponID);

    // Mini-games.

    void dailyBonusPlay(ReplyCallback callback = {});
    void dailyBonusFinish(int value, ReplyCallback callback = {});
    void fortuneWheelInit(ReplyCallback callback = {}, ErrorCallback errorCallback = {});
    void fortuneWheelSpin(ReplyCallback callback, ErrorCallback errorCallback = {});
    void fortuneWheelFinish(ReplyCallback callback = {}, ErrorCallback errorCallback = {});

    // Receipt checks. They call back also for an error reply; `errorCallback` hears only of a failure.

    void checkTransaction(const std::string& receipt, const std::string& productId, const std::string& transactionId,
                          ReplyCallback callback = {}, ErrorCallback errorCallback = {});
    void checkWheelTransaction(const std::string& receipt, const std::string& productId,
                               const std::string& transactionId, ReplyCallback callback = {},
                               ErrorCallback errorCallback = {});
    void checkTransactionAndroid(const std::string& token, const std::string& productId, const std::string& packageName,
                                 const std::string& orderId, ReplyCallback callback = {},
                                 ErrorCallback errorCallback = {});
    void checkWheelTransactionAndroid(const std::string& token, const std::string& productId,
                                      const std::string& packageName, const std::string& orderId,
                                      ReplyCallback callback = {}, ErrorCallback errorCallback = {});

    // The payment wall. Its callbacks get the whole reply, untested, and a failure is reported only to `errorCallback`.

    void getPaymentWallUrl(ReplyCallback callback, const std::string& externalId, const std::string& name,
                           double amount, const std::string& lang, const std::string& currencyCode,
                           const std::string& widget, ErrorCallback errorCallback = {});
    void getPaymentWallStatus(ReplyCallback callback, const std::string& externalId);

    // Notices to the address `gameRestURL`, if there is one.

    /// A balance that a reply has brought, whose request went out at `versionAsked` (`UserInfo::balanceVersion`): it
    /// becomes the player's, and the running game's, if it is the newest. Otherwise the account is read again.
    void takeRepliedBalance(double balance, int versionAsked);

    void notifyGameStart(int gameId, double balance);
    void notifyGameStop(int gameId, double balance);

private:
    enum class AccountForm { Full = 0, Short = 1 };
    using ResultHandler = std::function<void(const Value&)>;
    /// An account's result, and the balance version when its request went out.
    using AccountHandler = std::function<void(const Value&, int versionAsked)>;

    void onMessage(const Envelope& msg);
    void onSocialLoginUpdate();
    void reconnect();
    void openSession(Callback then, ErrorCallback refused = {});
    void requestAccount(AccountForm form, AccountHandler handler, ErrorCallback errorCallback = {});
    void askFullAccount(ErrorCallback errorCallback);
    /// Whether an account reply's balance was the newest; if not, the account is read again, a few times at most, and
    /// once more when no balance has come for a while.
    void checkAccountBalance(bool wasNewest);
    void askShortAccount();
    void askWhenBalancesRest();
    void takeWheelResult(const Value& result, bool withBalance, int versionAsked);
    void askPaymentWall(const ServerRequest& request, UrlVariables variables, ReplyCallback callback,
                        ErrorCallback errorCallback = {});
    void notify(std::string_view method, int gameId, double balance);

    void sendRequest(const ServerRequest& request, UrlVariables variables, ResultHandler handler = {},
                     ErrorCallback errorCallback = {});
    ResultHandler announceAs(const Message<Value>& message) const;
    bool requireServer() const;
    HttpRequest compose(const ServerRequest& request, UrlVariables variables) const;
    Value decode(const std::string& text) const;
    bool reportError(const Value& reply, bool (*readsResult)(const Value&)) const;

    Weak<NetInfo> netInfo_;
    int requestsCount_ = 0;
    /// The account's re-asks since it was last asked for, each one overtaken by a newer balance.
    int accountReasks_ = 0;
    /// While the re-asks have given up: the balance version last seen, and the timer that waits for it to rest.
    int restingVersion_ = 0;
    Connection restTimer_;
    /// Whether the server has been told of the social login.
    bool facebookUser_ = false;
};

} // namespace solvenna::lobby
