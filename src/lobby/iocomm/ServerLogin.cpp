// ServerConnManager: opening the session, and the forms of the account request.
#include "lobby/iocomm/ServerConnManager.h"

#include "lobby/Brand.h"
#include "lobby/components_main/SOManager.h"
#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/iocomm/ServerRequests.h"
#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Runtime.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace solvenna::lobby {

namespace {

constexpr int PROTOCOL_VERSION = 2;
/// A game's auto-spins bring a balance about as often as the account can be read, and could overtake every re-ask while
/// they last; the account is read again once they rest (BALANCE_REST).
constexpr int MAX_ACCOUNT_REASKS = 3;
/// How long no balance must come before an account that the re-asks gave up on is read once more.
constexpr Seconds BALANCE_REST = 2s;

} // namespace

void ServerConnManager::startLogin() {
    // A refused login has no way on. A failure has been reported already, and its alert is on the screen.
    const ErrorCallback refused{this, [this](const std::string& word) {
                                    if (!word.empty())
                                        dispatch(MsgDef::LOBBY_INIT_FAILED);
                                }};
    const auto logIn = [this, refused] { openSession([this, refused] { askFullAccount(refused); }, refused); };
    if (getModule<SOManager>().haveUID())
        return logIn();
    getUserID({this,
               [this, logIn](const Value& uid) {
                   getModule<SOManager>().setUID(uid.text());
                   logIn();
               }},
              refused);
}

void ServerConnManager::getUserID(ReplyCallback callback, ErrorCallback errorCallback) {
    sendRequest(requests::GET_USER_ID, {}, callback, errorCallback);
}

void ServerConnManager::connect(ReplyCallback callback, ErrorCallback errorCallback) {
    UrlVariables variables{{"userid", getModule<SOManager>().getUID()},
                           {"hash", "0"},
                           {"version", runtime().services().device().applicationVersion()},
                           {"platform", Brand::current().loginPlatform}};
    if (const auto* social = findModule<FacebookManager>();
        social && social->loginSuccess() && !social->getToken().empty()) {
        variables.set("token", social->getToken());
        facebookUser_ = true;
    }
    sendRequest(requests::CONNECT, variables, callback, errorCallback);
}

void ServerConnManager::openSession(Callback then, ErrorCallback refused) {
    connect({this,
             [this, then](const Value& result) {
                 netInfo_->sessionID = result["sessionid"].text();
                 then();
             }},
            refused);
}

void ServerConnManager::onSocialLoginUpdate() {
    const bool loggedIn = getModule<FacebookManager>().loginSuccess();
    if (loggedIn && !facebookUser_)
        reconnect();
    facebookUser_ = loggedIn;
}

void ServerConnManager::reconnect() {
    openSession([this] {
        ToEngineMessagesSender::getInstance().sendNewSession(netInfo_->sessionID);
        dispatch(MsgDef::SESSION_UPDATED, netInfo_->sessionID);
        getUserInfoAgain();
    });
}

void ServerConnManager::requestAccount(AccountForm form, AccountHandler handler, ErrorCallback errorCallback) {
    // An account that cannot be read would leave a lobby with no balance and no way on, so it counts as none at all.
    ServerRequest request = requests::USER_INFO_SFX;
    request.readsResult = &UserInfo::canRead;
    const int versionAsked = UserInfo::balanceVersion();
    sendRequest(
        request, {{"common", static_cast<int>(form)}, {"version", PROTOCOL_VERSION}, {"mtype", "android"}},
        [handler = std::move(handler), versionAsked](const Value& result) { handler(result, versionAsked); },
        errorCallback);
}

/// An account whose balance another overtook is read once more, after the rest of it has been taken.
void ServerConnManager::checkAccountBalance(bool wasNewest) {
    if (wasNewest) {
        restTimer_.cancel();
    } else if (accountReasks_ < MAX_ACCOUNT_REASKS) {
        ++accountReasks_;
        askShortAccount();
    } else {
        askWhenBalancesRest();
    }
}

/// The balance that overtook the last re-ask may be older than the account's, so the account is read again once the
/// game's replies stop bringing balances.
void ServerConnManager::askWhenBalancesRest() {
    restingVersion_ = UserInfo::balanceVersion();
    if (restTimer_.isActive())
        return;
    restTimer_ = callEvery(this, BALANCE_REST, [this] {
        if (std::exchange(restingVersion_, UserInfo::balanceVersion()) != restingVersion_)
            return;
        restTimer_.cancel();
        accountReasks_ = 0;
        askShortAccount();
    });
}

void ServerConnManager::askFullAccount(ErrorCallback errorCallback) {
    accountReasks_ = 0;
    requestAccount(
        AccountForm::Full,
        [this](const Value& result, int versionAsked) {
            const bool wasNewest = getModule<UserInfo>().setValues(result, versionAsked);
            dispatch(MsgDef::GOT_USER_INFO, result);
            checkAccountBalance(wasNewest);
        },
        errorCallback);
}

void ServerConnManager::getUserInfoSecond() {
    accountReasks_ = 0;
    askShortAccount();
}

void ServerConnManager::askShortAccount() {
    requestAccount(AccountForm::Short, [this](const Value& result, int versionAsked) {
        const bool wasNewest = getModule<UserInfo>().setSecondValues(result, versionAsked);
        dispatch(MsgDef::GOT_USER_INFO, result);
        checkAccountBalance(wasNewest);
    });
}

void ServerConnManager::getUserInfoAgain() {
    accountReasks_ = 0;
    requestAccount(AccountForm::Full, [this](const Value& result, int versionAsked) {
        auto& user = getModule<UserInfo>();
        checkAccountBalance(user.setValues(result, versionAsked));
        ToEngineMessagesSender::getInstance().sendUpdateBalance();
        getGifts();
        getModule<GamesInfo>().updateGames(false);
        if (user.FirstCome)
            getModule<WindowsClientManager>().showWindow(WindowsClientManager::WIN_WELCOME_BONUS, {}, true);
    });
}

} // namespace solvenna::lobby
