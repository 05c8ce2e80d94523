// Purchases through the device's store. A paid item's receipt is kept, the item is consumed, and the receipt goes to
// the lobby server, after every login, until the server has judged it. The server credits each token once.
#pragma once

#include "lobby/Framework.h"
#include "lobby/iocomm/payment/PurchaseRecord.h"
#include "platform/core/OwnedCallback.h"

#include <map>
#include <set>

namespace solvenna {
struct Purchase;
}

namespace solvenna::lobby {

struct Receipt;

class Payment final : public BaseObject {
public:
    static Payment& getInstance();

    Payment();

    /// Starts the billing service and calls back when it has answered; never on a device without one.
    void init(OwnedCallback<> onComplete = {});
    /// A record of an unknown type does nothing.
    void buy(const PurchaseRecord& record);

    /// Tells the player that a purchase has failed.
    void showError() const;

private:
    void onMessage(const Envelope& msg);
    void onAccountReply() const;
    void stop();

    void takePurchase(const Purchase& purchase);
    void resendKeptReceipts();
    void checkReceipt(const Receipt& receipt);
    void onCheckReply(const Receipt& receipt, const Product& product, const Value& result);
    void closeReceipt(const Receipt& receipt);
    void announceCoins(const Product& product) const;
    void announceSpins(int count) const;
    void hideLoadingPopup();

    int coinsOf(const Product& product) const;
    double spinPrice(int count) const;

    OwnedCallback<> onComplete_;
    /// The tokens of the receipts that this lobby has sent, and of those that the server has judged.
    std::set<std::string> sent_;
    std::set<std::string> judged_;
    /// By token, the items whose receipts the disk would not take. The store keeps them until they are judged.
    std::map<std::string, std::string> unconsumed_;
    bool showsLoadingPopup_ = false;
    bool boughtSpins_ = false;
};

} // namespace solvenna::lobby
