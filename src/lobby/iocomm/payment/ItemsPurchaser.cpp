/*
 * Turns each kind of pack into a purchase record, with the type taken from NetInfo's price ids,
 * and passes it to Payment. The choice of a payment method goes to a queued window instead, which
 * gets the record as its data.
 */
#include "lobby/iocomm/payment/ItemsPurchaser.h"

#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/payment/Payment.h"
#include "lobby/iocomm/payment/SingleInstance.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/windows/WindowsClientManager.h"

namespace solvenna::lobby {

ItemsPurchaser& ItemsPurchaser::getInstance() {
    return singleInstance<ItemsPurchaser>();
}

// Once removed, this object is replaced by singleInstance at the next call of getInstance.
ItemsPurchaser::ItemsPurchaser() {
    addListener([this](const Envelope& msg) {
        if (msg.is(MsgDef::START_DESTROY))
            remove();
    });
}

void ItemsPurchaser::buyCoins(double price, int coins) const {
    Payment::getInstance().buy({.type = getModule<NetInfo>().priceIdCoins, .credits = price, .coins = coins});
}

void ItemsPurchaser::buyPromoCoins(double price, int coins) const {
    Payment::getInstance().buy({.type = getModule<NetInfo>().priceIdPromo, .credits = price, .coins = coins});
}

// The record carries no price: the product id is built from the count, and Payment looks the price
// up by it.
void ItemsPurchaser::buyWheelRotations(int count) const {
    Payment::getInstance().buy({.type = getModule<NetInfo>().priceIdRotations, .count = count});
}

void ItemsPurchaser::showSelectPayment(const PurchaseRecord& record) const {
    getModule<WindowsClientManager>().showWindow(WindowNames::WIN_SELECT_PAYMENT_METHOD, record.toValue(),
                                                 WindowsClientManager::QUEUED);
}

} // namespace solvenna::lobby
