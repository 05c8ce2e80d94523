// The shop's front: it turns the player's choice of a pack into a purchase.
#pragma once

#include "lobby/Framework.h"

namespace solvenna::lobby {

struct PurchaseRecord;

class ItemsPurchaser final : public BaseObject {
public:
    static ItemsPurchaser& getInstance();

    ItemsPurchaser();

    void buyCoins(double price, int coins) const;
    void buyPromoCoins(double price, int coins) const;
    void buyWheelRotations(int count) const;
    /// Lets the player choose between the store and the web payment page.
    void showSelectPayment(const PurchaseRecord& record) const;
};

} // namespace solvenna::lobby
