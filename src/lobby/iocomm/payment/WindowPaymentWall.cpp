/*
 * Runs one web payment: it asks the lobby server for the page's address, opens the page and, once
 * that has loaded, polls the server until the payment is accepted. Closing the page does not stop
 * the polling, since the player may have paid already. A payment closed before its page has loaded
 * is marked as abandoned and ends after a delay. Both ways, and a failure, lead to complete, which
 * reports to the owner.
 */
#include "lobby/iocomm/payment/WindowPaymentWall.h"

#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/iocomm/payment/Payment.h"
#include "lobby/iocomm/payment/PaymentConst.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"
#include "platform/services/Services.h"
#include "platform/services/WebView.h"

#include <cmath>

namespace solvenna::lobby {

namespace {

// Cuts off a port before comparing: the last character of "localhost:8080" that is not a digit is
// the colon, so "localhost" remains. In "[::1]" it is the bracket, so the address stays whole. The
// comparison is exact, and a longer name that merely begins with "localhost" does not pass.
bool isLoopback(std::string_view hostAndPort) {
    const std::size_t lastNonDigit = hostAndPort.find_last_not_of("0123456789");
    const bool hasPort = lastNonDigit != std::string_view::npos && hostAndPort[lastNonDigit] == ':';
    const std::string_view host = hasPort ? hostAndPort.substr(0, lastNonDigit) : hostAndPort;
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

/// The player types card details into this page.
bool isSafeForPayment(const std::string& address) {
    const Url url = Url::parse(address);
    return isHttpAddress(address) && (url.scheme == "https" || isLoopback(url.host));
}

} // namespace

void WindowPaymentWall::buy(const PurchaseRecord& record, Completion onComplete) {
    onComplete_ = std::move(onComplete);
    // Promo packs have no page here and end in the error, as an unknown type does. The amount sent
    // is a price for coins but a count for spins.
    const PackKind kind = record.kind(getModule<NetInfo>());
    if (kind == PackKind::Coins)
        requestPage(PaymentConst::PAYMENT_WALL_COINS, LocaleManager::getString(LocalDef::MAIN_BUY_COINS, record.coins),
                    record.credits);
    else if (kind == PackKind::Rotations)
        requestPage(PaymentConst::PAYMENT_WALL_WHEEL, LocaleManager::getString(LocalDef::MAIN_BUY_WHEEL, record.count),
                    record.count);
    else
        fail();
}

void WindowPaymentWall::requestPage(std::string_view itemType, const std::string& itemName, double amount) {
    getModule<ServerConnManager>().getPaymentWallUrl(
        {this, [this](const Value& reply) { openPage(reply); }}, std::string(itemType), itemName, amount, LOCALE,
        std::string(UserInfo::currencyName), WIDGET_TYPE, {this, [this](const std::string&) {
                                                               // After the player has given up, no error is shown;
                                                               // the timer set in close ends the payment.
                                                               if (!abandoned_)
                                                                   fail();
                                                           }});
}

void WindowPaymentWall::openPage(const Value& reply) {
    // The reply may come after close, and must not open a page that the player has dismissed.
    if (abandoned_)
        return;
    const std::string address = reply["payment_url"].text();
    if (!isSafeForPayment(address))
        return fail();
    agExternalId_ = reply["ag_external_id"].text();
    view_ = runtime().services().webViews().open(address);
    view_->loaded.connect(this, [this] { startPolling(); });
}

void WindowPaymentWall::startPolling() {
    // The view may report a load more than once, but only the first starts the timer.
    if (std::exchange(polling_, true))
        return;
    callEvery(this, PING_DELAY, [this] {
        // Read when the question goes out, so that the balance in the reply is passed on with the
        // version it was asked under.
        const int versionAsked = UserInfo::balanceVersion();
        getModule<ServerConnManager>().getPaymentWallStatus(
            {this, [this, versionAsked](const Value& reply) { onStatus(reply["result"], versionAsked); }},
            agExternalId_);
    });
}

void WindowPaymentWall::onStatus(const Value& result, int versionAsked) {
    if (result["accepted"].number() != 1)
        return;
    // A missing balance reads as not-a-number, so a real balance of 0 is still taken.
    if (const double balance = result.numberAt("balance", NOT_A_NUMBER); !std::isnan(balance))
        getModule<ServerConnManager>().takeRepliedBalance(balance, versionAsked);
    // The reply's number replaces the count and is not added to it.
    if (result["spins"].exists())
        getModule<UserInfo>().setWheelSpins(result["spins"].integer());
    complete();
}

bool WindowPaymentWall::close() {
    // While polling, the payment goes on without its page. Otherwise the first call starts the
    // timer, and later calls find abandoned_ set and start no second one.
    if (!polling_ && !std::exchange(abandoned_, true))
        callLater(this, TIMEOUT, [this] { complete(); });
    return closeView();
}

bool WindowPaymentWall::closeView() {
    // view_ is emptied before the page is closed, so a repeated call finds nothing to close and
    // returns false.
    const Ref<WebView> view = std::exchange(view_, nullptr);
    if (!view)
        return false;
    view->close();
    return true;
}

void WindowPaymentWall::dispose() {
    closeView();
    remove();
}

void WindowPaymentWall::fail() {
    Payment::getInstance().showError();
    complete();
}

void WindowPaymentWall::complete() {
    dispose();
    // Has to come last: the owner drops its reference to this object in the callback.
    onComplete_(*this);
}

} // namespace solvenna::lobby
