/*
 * Takes the lobby from its start message to LOBBY_INIT_COMPLETE. The start message begins the
 * login and, half a second later, the network check; the first account reply queues the first
 * windows, adds further modules and completes the start. Two flags make the account step and the
 * completion happen once each, however often their triggers come. Failure and a lost connection
 * end in alerts instead.
 */
#include "lobby/logic/LobbyInitLogic.h"

#include "entityengine/EntityEngine.h"
#include "lobby/components/NetworkChecker.h"
#include "lobby/components_main/SOManager.h"
#include "lobby/components_main/TooltipText.h"
#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/iocomm/PushNotificationsManager.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/iocomm/payment/Payment.h"
#include "lobby/modules/VersionBlocker.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/utils/ClientUtils.h"
#include "lobby/windows/WindowsClientManager.h"

namespace solvenna::lobby {

namespace {

constexpr Seconds PROBE_DELAY = 0.5s;
constexpr bool QUEUED = true;

} // namespace

void LobbyInitLogic::init() {
    windows_ = getModule<WindowsClientManager>();
    addListener(&LobbyInitLogic::onMessage);
}

void LobbyInitLogic::remove() {
    dropNetworkCheck();
    Module::remove();
}

void LobbyInitLogic::onMessage(const Envelope& msg) {
    if (msg.is(MsgDef::LOBBY_INIT_STARTED)) {
        start();
    } else if (msg.is(MsgDef::GOT_USER_INFO) && !std::exchange(inited_, true)) {
        // The flag is exchanged only when the message is an account reply, so later replies do not
        // repeat the start.
        onFirstAccountReply();
    } else if (msg.is(MsgDef::LOBBY_INIT_FAILED)) {
        windows_->showAlert(WindowsClientManager::ALERT_MAINTENANCE);
        dispatch(MsgDef::LOG_ERROR, "Client initFailure");
    }
}

void LobbyInitLogic::start() {
    getModule<ServerConnManager>().startLogin();
    windows_->showWait();
    ClientUtils::delayedCall(
        this, [this] { checkConnection(); }, PROBE_DELAY);
}

void LobbyInitLogic::checkConnection() {
    // One checker at a time; after dropNetworkCheck() a new one can be made.
    if (!networkChecker_)
        networkChecker_ = make<NetworkChecker>([this] { onUnreachable(); });
}

void LobbyInitLogic::onUnreachable() {
    // This message also cancels the timer of InitTimeoutChecker, so no maintenance alert follows
    // the one shown here.
    dispatch(MsgDef::LOBBY_NO_CONNECTION);
    windows_->showAlert(WindowsClientManager::ALERT_NO_CONNECTION);
    dropNetworkCheck();
}

void LobbyInitLogic::dropNetworkCheck() {
    if (networkChecker_)
        networkChecker_->remove();
    networkChecker_.reset();
}

void LobbyInitLogic::onFirstAccountReply() {
    windows_->hideWait();
    getModule<SOManager>().applyMuteFlags();
    queueFirstWindows();
    engine().addModule<PushNotificationsManager>();
    engine().addModule<VersionBlocker>();
    // The start does not wait for the store: only one that is ready at once gets its window shown.
    Payment::getInstance().init({this, [this] { complete(true); }});
    complete(false);
}

void LobbyInitLogic::queueFirstWindows() const {
    // Without a Facebook module there is nothing to connect, and the window is left out.
    if (const auto* social = findModule<FacebookManager>(); social && !social->loginSuccess())
        windows_->showWindow(WindowsClientManager::CONNECT_FACEBOOK_POPUP, {}, QUEUED);
    if (getModule<UserInfo>().FirstCome)
        windows_->showWindow(WindowsClientManager::WIN_WELCOME_BONUS, {}, QUEUED);
}

void LobbyInitLogic::complete(bool showBuyCoins) {
    // The first call wins. If the store answers inside Payment's init(), the call with true comes
    // first and complete(false) does nothing; if it answers later, its own call does nothing.
    if (std::exchange(coinsReady_, true))
        return;
    for (const PromoVO& promotion : getModule<UserInfo>().promoList)
        if (promotion.type == PromoTypeDef::WINDOW)
            windows_->showWindow(WindowsClientManager::WIN_PROMO_LOADABLE, promotion, QUEUED);
    if (showBuyCoins)
        windows_->showWindow(WindowsClientManager::WIN_BUY_COINS, {}, QUEUED);
    // Sent after the windows are queued: CouponsRedeemer begins on this message, so its windows
    // are asked for after these.
    dispatch(MsgDef::LOBBY_INIT_COMPLETE);
    engine().addModule<TooltipText>();
}

} // namespace solvenna::lobby
