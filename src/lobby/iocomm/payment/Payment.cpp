/*
 * Carries a purchase from the store to its reward. buy opens the store, whose answer reaches
 * takePurchase; that saves the receipt, consumes the item and has checkReceipt post it to the
 * lobby server, and onCheckReply closes the receipt and announces the coins or spins. Receipts
 * still on the disk enter at checkReceipt, on init and whenever the session is updated. The paths
 * share sent_, judged_ and unconsumed_, all keyed by purchase token, so that one purchase arriving
 * twice is rewarded on the screen once.
 */
#include "lobby/iocomm/payment/Payment.h"

#include "engine/shared/BalanceVersion.h"
#include "lobby/Brand.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/iocomm/payment/Receipts.h"
#include "lobby/iocomm/payment/SingleInstance.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/modules/AdjustModule.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Runtime.h"
#include "platform/services/Billing.h"
#include "platform/services/Services.h"

namespace solvenna::lobby {

namespace {

constexpr std::string_view ACCEPTED = "accepted";

Billing& billing() {
    return runtime().services().billing();
}

// Prices are compared as whole hundredths, since a product id holds 499 where the price list holds
// the double 4.99. The first match wins. The pointer leads into the caller's list and is good only
// while that list is unchanged.
template <class Pack>
const Pack* findPack(const std::vector<Pack>& packs, int hundredths) {
    for (const Pack& pack : packs)
        if (toHundredths(pack.price) == hundredths)
            return &pack;
    return nullptr;
}

} // namespace

Payment& Payment::getInstance() {
    return singleInstance<Payment>();
}

Payment::Payment() {
    addListener(&Payment::onMessage);
}

void Payment::init(OwnedCallback<> onComplete) {
    onComplete_ = std::move(onComplete);
    // Comes before the test for billing, so that receipts from an earlier run reach the server
    // even where the store is not available.
    resendKeptReceipts();
    if (!billing().isAvailable())
        return;

    // Either signal may answer. The callback is moved out before it is called, so it runs once
    // even if both arrive.
    const auto complete = [this] { std::exchange(onComplete_, {})(); };
    billing().ready.connect(this, complete);
    billing().notSupported.connect(this, complete);
    billing().purchaseFailed.connect(this, [this](const std::string&) { hideLoadingPopup(); });
    billing().purchaseSucceeded.connect(this, [this](const std::vector<Purchase>& purchases) {
        for (const Purchase& purchase : purchases)
            takePurchase(purchase);
    });
    // Started only after the signals are connected, so that an early answer or purchase finds its
    // handler.
    if (!billing().isRunning())
        billing().start(Brand::current().billingPublicKey);
}

void Payment::onMessage(const Envelope& msg) {
    if (isRemoved())
        return;
    if (msg.is(MsgDef::GOT_USER_INFO))
        onAccountReply();
    else if (msg.is(MsgDef::SESSION_UPDATED))
        resendKeptReceipts();
    else if (msg.is(MsgDef::START_DESTROY))
        stop();
}

void Payment::onAccountReply() const {
    ToEngineMessagesSender::getInstance().sendUpdateBalance();
    // Bought spins are added at once, perhaps to a count that held them already. The server's count settles it.
    if (boughtSpins_)
        ToEngineMessagesSender::getInstance().sendWheelAddSpins(getModule<UserInfo>().WheelSpins());
}

void Payment::stop() {
    // Leaves the lobby first: from then on onMessage ignores what still arrives, and getInstance
    // makes a new object.
    remove();
    if (billing().isRunning())
        billing().stop();
}

void Payment::buy(const PurchaseRecord& record) {
    const auto& net = getModule<NetInfo>();
    const Product product = Product::of(record, net);
    if (product.kind == PackKind::Unknown)
        return;
    if (!billing().isRunning()) {
        getModule<WindowsClientManager>().showAlert(WindowNames::ALERT_CASUAL,
                                                    LocaleManager::getString(LocalDef::MAIN_BILLING_NOT_SUPPORTED));
        return;
    }

    // Set before the store opens, because hideLoadingPopup does nothing without it and the store's
    // answer has to take the preloader away.
    showsLoadingPopup_ = true;
    dispatch(SignalsDef::SHOW_ANIMATED_PRELOADER);
    // A record of spins holds only their count, so the price to track comes from the price list.
    dispatch(SignalsDef::TRACK_START_PURCHASE,
             product.kind == PackKind::Rotations ? spinPrice(record.count) : record.credits);
    billing().purchase(product.id(net));
}

void Payment::takePurchase(const Purchase& purchase) {
    const Receipt receipt = Receipt::from(Value::tryParse(purchase.data).value_or(Value()));
    if (Product::parse(receipt.productId, getModule<NetInfo>()).kind == PackKind::Unknown) {
        // It stays with the store, for a version that knows it.
        hideLoadingPopup();
        showError();
        return;
    }

    // The receipt has to be on the disk before the item is consumed, or a crash in between would
    // lose the proof of payment. A judged receipt is not saved again, since nothing would be left
    // to forget it. If saving fails, the item stays with the store until closeReceipt consumes it.
    if (judged_.contains(receipt.purchaseToken) || KeptReceipts::keep(receipt))
        billing().consume(purchase.itemId);
    else
        unconsumed_[receipt.purchaseToken] = purchase.itemId;
    // The store may deliver the same purchase again. A check that has failed is not repeated here:
    // the kept receipt goes out again with the next session update.
    if (!sent_.contains(receipt.purchaseToken))
        checkReceipt(receipt);
}

void Payment::resendKeptReceipts() {
    for (const Receipt& receipt : KeptReceipts::all())
        checkReceipt(receipt);
}

void Payment::checkReceipt(const Receipt& receipt) {
    const Product product = Product::parse(receipt.productId, getModule<NetInfo>());
    // A kept receipt that matches none of the configured price ids is not sent, and stays on the
    // disk.
    if (product.kind == PackKind::Unknown)
        return;

    sent_.insert(receipt.purchaseToken);
    // Both methods take the same arguments, so a pointer to the right one lets spins and coins
    // share a single call.
    const auto check = product.kind == PackKind::Rotations ? &ServerConnManager::checkWheelTransactionAndroid
                                                           : &ServerConnManager::checkTransactionAndroid;
    (getModule<ServerConnManager>().*
     check)(receipt.purchaseToken, receipt.productId, receipt.packageName, receipt.orderId,
            {this, [this, receipt, product](const Value& result) { onCheckReply(receipt, product, result); }},
            // The receipt stays kept for a later check; the failure has its own alert.
            {this, [this](const std::string&) { hideLoadingPopup(); }});
}

void Payment::onCheckReply(const Receipt& receipt, const Product& product, const Value& result) {
    // A receipt can be out in two checks at once, as when a session update resends one whose first
    // check is still unanswered. The first reply with a status decides; later ones must not
    // announce the reward again.
    if (judged_.contains(receipt.purchaseToken))
        return;
    const Value status = result["status"];
    // Any status ends the receipt, a refusal too. A reply without one leaves it kept for a later
    // check, though the player still sees the error below.
    if (status.exists())
        closeReceipt(receipt);

    // The server has credited it, so a balance read while the check was out may be older; the account tells the new
    // one.
    if (status.text() == ACCEPTED)
        engine::BalanceVersion::current().count();
    // A refusal may be the answer to a repeat whose first post was credited.
    getModule<ServerConnManager>().getUserInfoSecond();
    // Never reset: after the first reply about spins, each account reply also passes the spin
    // count on to the game.
    boughtSpins_ |= product.kind == PackKind::Rotations;
    if (status.text() != ACCEPTED)
        showError();
    else if (product.kind == PackKind::Rotations)
        announceSpins(product.amount);
    else
        announceCoins(product);
    hideLoadingPopup();
}

void Payment::closeReceipt(const Receipt& receipt) {
    judged_.insert(receipt.purchaseToken);
    // Finds an item only if its receipt could not be saved in takePurchase; otherwise the item has
    // been consumed already.
    if (const auto item = unconsumed_.extract(receipt.purchaseToken))
        billing().consume(item.mapped());
    KeptReceipts::forget(receipt);
}

void Payment::announceCoins(const Product& product) const {
    // An amount of 499 becomes the price 4.99. The coins shown are 0 if the price lists no longer
    // hold a pack at that price.
    const CoinsPriceVO pack{product.amount / 100.0, coinsOf(product)};
    getModule<WindowsClientManager>().showAlert(WindowNames::ALERT_CREDITS_PURCHASE_SUCCESS, pack,
                                                WindowsClientManager::QUEUED);
    getModule<AdjustModule>().purchaseCoins(pack.price, pack.mcoins);
}

void Payment::announceSpins(int count) const {
    const std::string_view key = count == 1 ? LocalDef::MAIN_ROTATION_BUY : LocalDef::MAIN_ROTATIONS_BUY;
    getModule<WindowsClientManager>().showAlert(WindowNames::ALERT_CASUAL, LocaleManager::getString(key, count),
                                                WindowsClientManager::QUEUED);
    auto& user = getModule<UserInfo>();
    // Added as doubles, because the sum of two ints could overflow an int.
    user.setWheelSpins(toInt(static_cast<double>(user.WheelSpins()) + count));
    ToEngineMessagesSender::getInstance().sendWheelAddSpins(user.WheelSpins());
    getModule<AdjustModule>().purchaseWheel(spinPrice(count), count);
}

void Payment::showError() const {
    const std::string cause = LocaleManager::getString(LocalDef::MAIN_TRANSACTION_ERROR);
    getModule<WindowsClientManager>().showAlert(WindowNames::ALERT_CASUAL,
                                                LocaleManager::getString(LocalDef::MAIN_PURCHASE_ERROR_DESC, cause));
}

// Hiding it takes the shade away, which a receipt from an earlier run must not do to the window on the screen.
void Payment::hideLoadingPopup() {
    if (std::exchange(showsLoadingPopup_, false))
        dispatch(SignalsDef::HIDE_WINDOWS_PRELOADER);
}

// A product id tells the price but not the coins, so the pack is looked up by price: coin packs in
// the main list, promo packs in the promotions.
int Payment::coinsOf(const Product& product) const {
    const auto& user = getModule<UserInfo>();
    if (product.kind == PackKind::Coins) {
        const CoinsPriceVO* pack = findPack(user.mainPriceList, product.amount);
        return pack ? pack->mcoins : 0;
    }
    // If two promotions have a pack at the same price, the earlier one in the list gives the
    // coins.
    for (const PromoVO& promotion : user.promoList)
        if (const PromoPriceVO* pack = findPack(promotion.pricesVO, product.amount))
            return pack->mcoins;
    return 0;
}

// Unlike findPack, this takes the last match: with 10 spins listed at 1.99 and again at 0.99, the
// result is 0.99. It is 0 if no pack has that count.
double Payment::spinPrice(int count) const {
    double lastFound = 0;
    for (const WheelPriceVO& pack : getModule<UserInfo>().rotationsPriceList)
        if (pack.quantity == count)
            lastFound = pack.price;
    return lastFound;
}

} // namespace solvenna::lobby
