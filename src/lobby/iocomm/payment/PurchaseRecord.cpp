/*
 * Converts between the player's choice, the data of a window and the store's product id. Record
 * and id are both matched against NetInfo's three price-id parts, which give the kind.
 */
#include "lobby/iocomm/payment/PurchaseRecord.h"

#include "lobby/sharedinfo/NetInfo.h"
#include "platform/core/Strings.h"

namespace solvenna::lobby {

namespace {

// An unknown kind would get the part for spins, so callers rule it out first.
const std::string& priceIdPart(PackKind kind, const NetInfo& net) {
    if (kind == PackKind::Coins)
        return net.priceIdCoins;
    return kind == PackKind::Promo ? net.priceIdPromo : net.priceIdRotations;
}

/// A part that the configuration leaves empty matches nothing.
template <class Test>
PackKind firstKind(const NetInfo& net, Test matches) {
    // The order matters when one part occurs inside another: the earlier kind wins.
    for (const PackKind kind : {PackKind::Coins, PackKind::Promo, PackKind::Rotations})
        if (const std::string& part = priceIdPart(kind, net); !part.empty() && matches(part))
            return kind;
    return PackKind::Unknown;
}

} // namespace

int toHundredths(double price) {
    // Rounding is needed because 4.35 * 100 is slightly below 435 as a double, and cutting it off
    // would give 434.
    return toInt(roundHalfUp(price * 100));
}

PackKind PurchaseRecord::kind(const NetInfo& net) const {
    return firstKind(net, [this](const std::string& part) { return part == type; });
}

Value PurchaseRecord::toValue() const {
    return Value::object({{"type", type}, {"credits", credits}, {"coins", coins}, {"count", count}});
}

PurchaseRecord PurchaseRecord::from(const Value& data) {
    return {data["type"].text(), data.numberAt("credits", 0), data["coins"].integer(), data["count"].integer()};
}

Product Product::of(const PurchaseRecord& record, const NetInfo& net) {
    const PackKind kind = record.kind(net);
    return {kind, kind == PackKind::Rotations ? record.count : toHundredths(record.credits)};
}

Product Product::parse(const std::string& productId, const NetInfo& net) {
    const PackKind kind = firstKind(net, [&](const std::string& part) { return contains(productId, part); });
    if (kind == PackKind::Unknown)
        return {};
    // The count stands before the first underscore: with a part of "_w", ten spins are "10_w".
    if (kind == PackKind::Rotations)
        return {kind, toInt(productId.substr(0, productId.find('_')))};
    // Expects the part at the front, where id puts it: with a part of "p_", "p_499" gives 499.
    return {kind, toInt(productId.substr(priceIdPart(kind, net).size()))};
}

std::string Product::id(const NetInfo& net) const {
    const std::string& part = priceIdPart(kind, net);
    return kind == PackKind::Rotations ? concat(amount, part) : concat(part, amount);
}

} // namespace solvenna::lobby
