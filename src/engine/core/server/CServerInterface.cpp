#include "engine/core/server/CServerInterface.h"

#include "engine/basecore/GameState.h"
#include "engine/basecore/utils/CMisc.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/EngineCore.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/net/CasinoConnection.h"
#include "platform/core/Loop.h"
#include "platform/core/OwnedCallback.h"
#include "platform/core/Strings.h"
#include "platform/crypto/Crypto.h"

#include <cmath>

namespace solvenna::engine {

namespace {

constexpr std::string_view SESSION_ID = "sessionid";
constexpr std::string_view LOGIN_REFUSED = "1001";

struct LastServerRequest {
    std::string text = "null";
};

int errorCodeOf(const Value& reply) {
    for (const char* field : {"error_id", "code", "id"})
        if (reply[field].truthy())
            return reply[field].integer();
    return 0;
}

bool isMoneyError(int code) {
    return code == 1003 || code == 1006 || code == 1009;
}

} // namespace

CServerInterface::CServerInterface(CCasinoShared& shared, ICasinoConnection& connection, ErrorHandler onInternalError)
    : shared_(shared), connection_(connection), onInternalError_(std::move(onInternalError)) {
    Level = startupParams().init_level.value_or(0);
}

void CServerInterface::dispose() {
    scope().close();
    connection_->dispose();
}

void CServerInterface::InitByKey(const std::string& key, Callback onComplete) {
    Key = key;
    // A login that the server refused, or that is still under way, completes all the same, under the newer key.
    if (onComplete)
        setCompletion(std::move(onComplete));
    deferredLogin_.cancel();
    if (isBusy()) {
        deferredLogin_ = callNextFrame(this, [this] { InitByKey(Key, {}); });
        return;
    }
    LoadBalance();
}

/// The login's replies replace the window and the win, so they also wait until the reels have shown the last ones.
bool CServerInterface::isBusy() const {
    return connection_->isPending() || (currencyConnection_ && currencyConnection_->isPending()) || shared().IsRotating;
}

// A login refused for want of money has nothing to go on with: no game runs without its balance and bets, and the
// lobby's alert leads back to the lobby. So do the balance and bets requests of the login.
void CServerInterface::InitByLogin(const std::string& login, const std::string& password, Callback onComplete) {
    setCompletion(std::move(onComplete));
    send(shared().CasinoConfig->GetAutorizationURL, {{"login", login}, {"password", md5Hex(password)}},
         [this](const Value& reply) { onLoginReply(reply); }, {});
}

void CServerInterface::onLoginReply(const Value& reply) {
    if (reply["error"].text() != LOGIN_REFUSED) {
        Key = reply["key"].isText() ? reply["key"].text() : "";
        LoadBalance();
    } else if (onInternalError_) {
        onInternalError_(std::string(LOGIN_REFUSED));
    } else {
        EngineCore::ReportError("\nServer initialization error");
    }
}

void CServerInterface::LoadBalance() {
    send(shared().CasinoConfig->GetBalanceURL, sessionParams(),
         [this](const Value& reply) {
             // A reply without a number is the server's failure: taken in, it would show as "NaN" until the next spin.
             const double balance = reply["balance"].number();
             if (std::isnan(balance))
                 return LobbyDataSender::sendUpError(
                     concat("Server interface error: no balance ", gameState<LastServerRequest>().text));
             // Reading the balance changes nothing, so one that the lobby took meanwhile, after a purchase say, is as
             // new.
             if (!lobbyBalanceSinceRequest())
                 Balance = balance;
             loadCurrency();
         },
         {});
}

void CServerInterface::loadCurrency() {
    const std::string& address = shared().CasinoConfig->GetCurrencyURL;
    if (address.empty())
        return LoadAfterBalance();

    // Whatever comes of it, the login goes on, and only once: a second bets request could displace a spin.
    const auto goOn = [this] {
        currencyConnection_->dispose();
        LoadAfterBalance();
    };
    currencyConnection_ = make<CasinoXMLDocumentConnection>(this, goOn, shared());
    currencyConnection_->sendRequest(resolveAddress(address), sessionParams(), [goOn](const Value&) { goOn(); });
}

void CServerInterface::ExecCompleteOnce() {
    if (const Callback onComplete = std::exchange(onComplete_, nullptr))
        onComplete();
}

std::string CServerInterface::resolveAddress(const std::string& address) const {
    return CMisc::CorrectURL(shared().CasinoConfig->ServerURL, address);
}

UrlVariables CServerInterface::sessionParams() const {
    return UrlVariables{}.set(SESSION_ID, Key);
}

void CServerInterface::takeLobbyBalance(double balance) {
    Balance = balance;
    lobbyBalance_.emplace(balance, BalanceVersion::current().now());
}

std::optional<double> CServerInterface::lobbyBalanceSince(int asked) const {
    if (lobbyBalance_ && lobbyBalance_->second > asked)
        return lobbyBalance_->first;
    return std::nullopt;
}

double CServerInterface::newerThanBonusStep(double stepBalance) const {
    const std::optional<double> lobbyBalance = lobbyBalanceSince(stepAsked_);
    return lobbyBalance && *lobbyBalance > stepBalance ? *lobbyBalance : stepBalance;
}

void CServerInterface::send(const std::string& address, const UrlVariables& params, ReplyHandler handler,
                            Callback onRefused) {
    awaitedReply_ = std::move(handler);
    awaitedRefusal_ = std::move(onRefused);
    asked_ = BalanceVersion::current().now();
    connection_->sendRequest(resolveAddress(address), params,
                             ownedBy(this, ReplyHandler([this](const Value& reply) { OnReceive(reply); })));
}

void CServerInterface::OnReceive(const Value& reply) {
    if (reply.isAbsent())
        return;
    if (checkForErrors(reply)) {
        if (isMoneyError(errorCodeOf(reply))) {
            awaitedReply_ = nullptr;
            if (const Callback refused = std::exchange(awaitedRefusal_, nullptr))
                refused();
        }
        return;
    }
    awaitedRefusal_ = nullptr;
    // From now on the lobby's replies that were out meanwhile may be older.
    if (reply.has("balance"))
        BalanceVersion::current().count();
    if (const ReplyHandler handler = std::exchange(awaitedReply_, nullptr))
        handler(reply);
}

void CServerInterface::recordRequest(const std::string& address, const UrlVariables& params) const {
    std::vector<Value::Member> pairs;
    for (const auto& [name, value] : params.pairs())
        if (name != SESSION_ID)
            pairs.emplace_back(name, value);
    gameState<LastServerRequest>().text = resolveAddress(address) + CMisc::formatRequestParams(pairs);
}

bool CServerInterface::checkForErrors(const Value& reply) {
    if (reply["cmd"] != "error")
        return false;
    if (const int code = errorCodeOf(reply); isMoneyError(code))
        LobbyDataSender::sendUpMoneyError();
    else
        LobbyDataSender::sendUpError(concat("Server interface error ", code, " ", gameState<LastServerRequest>().text));
    return true;
}

bool CServerInterface::isRefusedForMoney(const Value& reply) {
    return reply["cmd"] == "error" && isMoneyError(errorCodeOf(reply));
}

void CServerInterface::checkScoreInfo(const Value& reply) {
    if (!reply["score_info"].isObject())
        return;
    const ScoreInfo& info = scoreInfo.emplace(reply["score_info"]);
    if (Level != 0 && Level < info.level)
        GlobalLevelChanged = true;
    Level = info.level;
    Experience = info.experience;
    LevelReward = info.levelReward;
    NextLevel = info.nextLevel;
    NextLevelReward = info.nextLevelReward;
    PrevLevel = info.prevLevel;
    SpecialBonus = toInt(info.specialBonus);
    SpecialBonusReward = info.specialBonusReward;
}

void CServerInterface::ParseCoupon(const Value& reply) {
    if (reply["coupon"].isObject())
        coupon = Coupon(reply["coupon"]);
}

} // namespace solvenna::engine
