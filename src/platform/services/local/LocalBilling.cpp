/*
 * Plays a store whose paid purchases live in the context's memory, while the object itself holds
 * just the state and the reports under way. A start goes from Stopped to Starting and, a frame
 * later, to Ready or back to Stopped. Paying writes to memory before anything is reported, so
 * stopping loses a report but not the purchase; the next successful start reports it again.
 */
#include "platform/services/local/LocalBilling.h"

#include "platform/core/Log.h"
#include "platform/core/Loop.h"

#include <algorithm>

namespace solvenna {

namespace {

using Outcome = ServiceBehaviour::Outcome;
using Support = ServiceBehaviour::Support;

// Purchases kept by earlier runs are found under this key; a new name would leave them behind.
constexpr std::string_view PURCHASES_KEY = "purchases";
constexpr std::string_view PACKAGE_NAME = "com.vorbinex.solvenna";

} // namespace

bool LocalBilling::isAvailable() const {
    return context_.behaviour.billing != Support::Absent;
}

void LocalBilling::start(const std::string& /*publicKey*/) {
    if (isRunning())
        return;
    state_ = State::Starting;
    callNextFrame(reports_, [this] { finishStart(); });
}

void LocalBilling::finishStart() {
    // Anything but Present fails here, though `isAvailable` rules out only Absent.
    if (context_.behaviour.billing != Support::Present) {
        state_ = State::Stopped;
        notSupported.emit();
        return;
    }
    state_ = State::Ready;
    // The list is taken before `ready` goes out: a handler that buys at once would otherwise have
    // its purchase in it and hear of it twice. It is queued first as well, so a handler that calls
    // `stop` cancels it.
    callNextFrame(reports_, [this, leftOver = unconsumed()] { report(leftOver); });
    ready.emit();
}

void LocalBilling::stop() {
    state_ = State::Stopped;
    reports_.cancelAll();
}

void LocalBilling::purchase(const std::string& productId) {
    logLine("billing: purchase " + productId);
    const ServiceBehaviour& behaviour = context_.behaviour;
    if (state_ != State::Ready) {
        callNextFrame(reports_, [this] { purchaseFailed.emit("the billing service is not ready"); });
    } else if (behaviour.purchase == Outcome::Succeed) {
        // Paid at once and reported later: the gap in which an application can die with a purchase unheard.
        callLater(reports_, behaviour.dialogTime, [this, paid = pay(productId)] { report({paid}); });
    } else {
        const char* reason = behaviour.purchase == Outcome::Cancel ? "cancelled" : "declined";
        callLater(reports_, behaviour.dialogTime, [this, reason] { purchaseFailed.emit(reason); });
    }
}

void LocalBilling::consume(const std::string& itemId) {
    auto purchases = unconsumed();
    const auto purchase = std::ranges::find(purchases, itemId, &Purchase::itemId);
    if (purchase == purchases.end())
        return;
    // Read before the erase, which invalidates the iterator.
    const std::string productId = Value::parse(purchase->data)["productId"].text();
    purchases.erase(purchase);
    keep(purchases);
    logLine("billing: consumed " + productId);
}

void LocalBilling::payElsewhere(const std::vector<std::string>& productIds) {
    std::vector<Purchase> paid;
    for (const std::string& productId : productIds)
        paid.push_back(pay(productId));
    // In any other state memory alone holds them, and `finishStart` picks them up.
    if (state_ == State::Ready)
        callNextFrame(reports_, [this, paid] { report(paid); });
}

std::vector<Purchase> LocalBilling::unconsumed() const {
    std::vector<Purchase> purchases;
    for (const Value& kept : context_.memory().get(PURCHASES_KEY))
        purchases.push_back({kept["itemId"].text(), kept["data"].text()});
    return purchases;
}

Purchase LocalBilling::pay(const std::string& productId) {
    // The order id doubles as the item id, so two purchases of one product can be consumed
    // separately.
    const std::string orderId = "order." + context_.uniqueId();
    const Value data = Value::object({{"orderId", orderId},
                                      {"packageName", PACKAGE_NAME},
                                      {"productId", productId},
                                      {"purchaseToken", context_.uniqueId()}});
    auto purchases = unconsumed();
    purchases.push_back({orderId, data.toJson()});
    keep(purchases);
    return purchases.back();
}

void LocalBilling::report(const std::vector<Purchase>& purchases) const {
    if (!purchases.empty())
        purchaseSucceeded.emit(purchases);
}

// Replaces the whole remembered list, so callers pass everything still unconsumed, not just a
// change.
void LocalBilling::keep(const std::vector<Purchase>& purchases) {
    Value list = Value::array();
    for (const Purchase& purchase : purchases)
        list.push(Value::object({{"itemId", purchase.itemId}, {"data", purchase.data}}));
    context_.remember(PURCHASES_KEY, list);
}

} // namespace solvenna
