// The session with the game server: the login, and the one request at a time whose reply is checked for the server's
// error command before its handler sees it.
#pragma once

#include "engine/core/components/Coupon.h"
#include "engine/core/net/ICasinoConnection.h"
#include "engine/core/server/CServerData.h"
#include "engine/shared/BalanceVersion.h"
#include "platform/core/Connection.h"

#include <optional>

namespace solvenna::engine {

class CCasinoShared;

class CServerInterface : public CServerData {
public:
    using ReplyHandler = ICasinoConnection::ReplyHandler;
    using ErrorHandler = std::function<void(const std::string& code)>;

    /// `onInternalError` hears of a refused login, and may be empty.
    CServerInterface(CCasinoShared& shared, ICasinoConnection& connection, ErrorHandler onInternalError);

    void InitByLogin(const std::string& login, const std::string& password, Callback onComplete) override;
    /// A request that is pending gets its reply first, or the reels would never stop. Without a completion of its own,
    /// the login keeps one that has not been called yet.
    void InitByKey(const std::string& key, Callback onComplete) override;

    /// The balance that one of the lobby's replies has just brought. The game takes it also while it loads, before any
    /// module could hear of it, so that a reply of its own that was out meanwhile cannot take it back.
    void takeLobbyBalance(double balance);

    /// A bonus step is on its way: the lobby's balances from now on may be newer than its reply's.
    void beginBonusStep() { stepAsked_ = BalanceVersion::current().now(); }
    /// The newer of a bonus step's balance and the lobby's since that step was asked for. A step stakes nothing, so a
    /// reply's balance below the lobby's was read before a purchase that the lobby has told of.
    double newerThanBonusStep(double stepBalance) const;

    const std::string& GetKey() const override { return Key; }
    void ResetKey() override { Key.clear(); }
    void dispose() override;

    /// Whether this is the server's error reply, which it then reports to the lobby.
    static bool checkForErrors(const Value& reply);
    /// Whether this is the server's refusal for want of money, which the lobby answers with its alert alone.
    static bool isRefusedForMoney(const Value& reply);
    void checkScoreInfo(const Value& reply);
    void ParseCoupon(const Value& reply);

    /// The bets reply, while it holds an unfinished bonus; otherwise absent.
    Value LastSpin;
    Coupon coupon;
    /// The last spin raised the player's level.
    bool GlobalLevelChanged = false;
    std::string LocalKeyAfterRestore;

protected:
    CCasinoShared& shared() const { return *shared_; }

    /// A configured address, completed with the server's if it begins with "/".
    std::string resolveAddress(const std::string& address) const;
    /// Sends a request in place of the pending one. The lobby alone answers a failure, and closes the game. A refusal
    /// for want of money it answers with its alert, and `onRefused` then ends the caller's wait instead of `handler`.
    void send(const std::string& address, const UrlVariables& params, ReplyHandler handler, Callback onRefused);
    /// Keeps a request for the text of a later error report.
    void recordRequest(const std::string& address, const UrlVariables& params) const;
    UrlVariables sessionParams() const;

    void setCompletion(Callback onComplete) { onComplete_ = std::move(onComplete); }
    void ExecCompleteOnce();

    virtual void LoadAfterBalance() { ExecCompleteOnce(); }

    /// The lobby's balance, if it came while the request that has just been answered was out: the reply's balance is
    /// then not the newest (BalanceVersion). The server may have read it before or after taking the request, and what
    /// the request did to the balance tells which.
    std::optional<double> lobbyBalanceSinceRequest() const { return lobbyBalanceSince(asked_); }

private:
    bool isBusy() const;
    std::optional<double> lobbyBalanceSince(int asked) const;
    void OnReceive(const Value& reply);
    void onLoginReply(const Value& reply);
    void LoadBalance();
    void loadCurrency();

    Weak<CCasinoShared> shared_;
    Ref<ICasinoConnection> connection_;
    Ref<ICasinoConnection> currencyConnection_;
    std::string Key;
    Callback onComplete_;
    ReplyHandler awaitedReply_;
    Callback awaitedRefusal_;
    ErrorHandler onInternalError_;
    Connection deferredLogin_;
    /// The lobby's last balance, and the balance version at which it came.
    std::optional<std::pair<double, int>> lobbyBalance_;
    /// The balance version when the request of the moment, and when the last bonus step, went out.
    int asked_ = 0;
    int stepAsked_ = 0;
};

/// The session of a game that has no bets.
class CSimpleServerInterface final : public CServerInterface {
public:
    using CServerInterface::CServerInterface;

    double GetFullBet() const override { return 0; }
    void SetAllLines() override {}
};

} // namespace solvenna::engine
