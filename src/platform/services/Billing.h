// The store's in-app billing, for consumable items.
#pragma once

#include "platform/core/Signal.h"

#include <string>
#include <vector>

namespace solvenna {

struct Purchase {
    /// Names this one purchase, not its product: two unconsumed purchases of one product have different ids.
    std::string itemId;
    /// The store's JSON text, with `productId`, `purchaseToken`, `packageName` and `orderId`. Never log it.
    std::string data;
};

class Billing {
public:
    virtual ~Billing() = default;

    /// Whether the device offers in-app billing at all.
    virtual bool isAvailable() const = 0;

    /// Answered by `ready` or `notSupported`. After `ready`, purchases that were paid for and never consumed are
    /// reported again through `purchaseSucceeded`.
    virtual void start(const std::string& publicKey) = 0;
    virtual bool isRunning() const = 0;
    /// Nothing is reported until the next start. A dialogue that is open may still end in a paid purchase.
    virtual void stop() = 0;

    /// Answered by `purchaseSucceeded` or `purchaseFailed`; by the latter also when the service is not running.
    virtual void purchase(const std::string& productId) = 0;
    /// Uses up the purchase of that item id and no other.
    virtual void consume(const std::string& itemId) = 0;

    Signal<> ready;
    Signal<> notSupported;
    Signal<const std::vector<Purchase>&> purchaseSucceeded;
    /// With the reason. Cancelling is a failure too.
    Signal<const std::string&> purchaseFailed;
};

} // namespace solvenna
