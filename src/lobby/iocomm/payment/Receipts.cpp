#include "lobby/iocomm/payment/Receipts.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/storage/Stores.h"

namespace solvenna::lobby {

namespace {

constexpr std::string_view STORE_KEY = "receipts";

std::vector<Receipt> allBut(const Receipt& receipt) {
    std::vector<Receipt> others = KeptReceipts::all();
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
    try {
        runtime().stores().encrypted().set(STORE_KEY, list).save();
        return true;
    } catch (const Error& error) {
        logLine(concat("The receipts were not saved: ", error.what()));
        return false;
    }
}

} // namespace

Receipt Receipt::from(const Value& purchaseData) {
    return {purchaseData["purchaseToken"].text(), purchaseData["productId"].text(), purchaseData["packageName"].text(),
            purchaseData["orderId"].text()};
}

std::vector<Receipt> KeptReceipts::all() {
    std::vector<Receipt> receipts;
    for (const Value& kept : runtime().stores().encrypted().get(STORE_KEY))
        receipts.push_back(Receipt::from(kept));
    return receipts;
}

bool KeptReceipts::keep(const Receipt& receipt) {
    std::vector<Receipt> receipts = allBut(receipt);
    receipts.push_back(receipt);
    return save(receipts);
}

void KeptReceipts::forget(const Receipt& receipt) {
    save(allBut(receipt));
}

} // namespace solvenna::lobby
