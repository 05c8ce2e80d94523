/*
 * Keeps the list of receipts in two encrypted stores. Reading merges both by purchase token, and
 * each change reads the merged list, alters it and writes it whole to both, so a receipt that one
 * store has lost returns to it with the next successful save.
 */
#include "lobby/iocomm/payment/Receipts.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/storage/Stores.h"

#include <algorithm>

namespace solvenna::lobby {

namespace {

constexpr std::string_view STORE_KEY = "receipts";
/// The second copy, under a key of its own: a receipt must outlive the loss of either store.
constexpr std::string_view COPY_STORE = "receipts";

std::vector<Store*> stores() {
    return {&runtime().stores().encrypted(), &runtime().stores().encrypted(COPY_STORE)};
}

std::vector<Receipt> allBut(const Receipt& receipt) {
    std::vector<Receipt> others = KeptReceipts::all();
    // Receipts are the same if their tokens are, whatever the other fields say.
    std::erase_if(others, [&](const Receipt& kept) { return kept.purchaseToken == receipt.purchaseToken; });
    return others;
}

bool save(const std::vector<Receipt>& receipts) {
    Value list = Value::array();
    for (const Receipt& receipt : receipts)
        list.push(Value::object({{"purchaseToken", receipt.purchaseToken},
                                 {"productId", receipt.productId},
                                 {"packageName", receipt.packageName},
                                 {"orderId", receipt.orderId}}));
    bool saved = true;
    for (Store* store : stores()) {
        // Each store has its own try block, so that a failure of the first does not keep the
        // second from being written. One failure is enough to return false, even though the other
        // copy may be on the disk.
        try {
            store->set(STORE_KEY, list).save();
        } catch (const Error& error) {
            logLine(concat("The receipts were not saved: ", error.what()));
            saved = false;
        }
    }
    return saved;
}

} // namespace

Receipt Receipt::from(const Value& purchaseData) {
    return {purchaseData["purchaseToken"].text(), purchaseData["productId"].text(), purchaseData["packageName"].text(),
            purchaseData["orderId"].text()};
}

std::vector<Receipt> KeptReceipts::all() {
    std::vector<Receipt> receipts;
    for (const Store* store : stores())
        for (const Value& kept : store->get(STORE_KEY)) {
            const Receipt receipt = Receipt::from(kept);
            // The first store is read first, so its version stands when both hold the same token.
            if (std::none_of(receipts.begin(), receipts.end(),
                             [&](const Receipt& known) { return known.purchaseToken == receipt.purchaseToken; }))
                receipts.push_back(receipt);
        }
    return receipts;
}

bool KeptReceipts::keep(const Receipt& receipt) {
    // Removing the token before adding it keeps a purchase that is delivered again from being
    // listed twice.
    std::vector<Receipt> receipts = allBut(receipt);
    receipts.push_back(receipt);
    return save(receipts);
}

void KeptReceipts::forget(const Receipt& receipt) {
    // The result is not used: a receipt that a failed write leaves behind is found by all and sent
    // to the server again.
    save(allBut(receipt));
}

} // namespace solvenna::lobby
