// The proof of paid purchases. A consumed item cannot be had from the store again, so its receipt stays in two
// encrypted stores, through restarts, kills and the loss of either store, until the lobby server has judged it.
#pragma once

#include <string>
#include <vector>

namespace solvenna {
class Value;
}

namespace solvenna::lobby {

struct Receipt {
    /// A secret: never log it.
    std::string purchaseToken;
    std::string productId;
    std::string packageName;
    std::string orderId;

    static Receipt from(const Value& purchaseData);
};

struct KeptReceipts {
    static std::vector<Receipt> all();
    /// False if either copy could not be written to the disk.
    static bool keep(const Receipt& receipt);
    static void forget(const Receipt& receipt);
};

} // namespace solvenna::lobby
