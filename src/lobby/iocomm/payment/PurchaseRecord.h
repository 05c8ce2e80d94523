// What the player has chosen to buy, on its way to the store or to the web payment page.
#pragma once

#include "platform/core/Value.h"

namespace solvenna::lobby {

class NetInfo;

enum class PackKind { Unknown, Coins, Promo, Rotations };

struct PurchaseRecord {
    /// One of NetInfo's three price-id parts. It alone decides the kind.
    std::string type;
    /// Of a coin or promo pack: its price in currency units, and what it holds.
    double credits = 0;
    int coins = 0;
    /// Of a pack of wheel spins.
    int count = 0;

    PackKind kind(const NetInfo& net) const;

    /// As the data of a window.
    Value toValue() const;
    static PurchaseRecord from(const Value& data);
};

/// A pack as the store knows it.
struct Product {
    PackKind kind = PackKind::Unknown;
    /// The price in hundredths, or the number of wheel spins.
    int amount = 0;

    static Product of(const PurchaseRecord& record, const NetInfo& net);
    /// The first kind whose price-id part occurs in the id.
    static Product parse(const std::string& productId, const NetInfo& net);
    std::string id(const NetInfo& net) const;
};

int toHundredths(double price);

} // namespace solvenna::lobby
