/*
 * Keeps each web payment alive from buy until it reports its end or the lobby is destroyed.
 */
#include "lobby/iocomm/payment/PaymentWall.h"

#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/payment/SingleInstance.h"
#include "lobby/iocomm/payment/WindowPaymentWall.h"

#include <algorithm>

namespace solvenna::lobby {

PaymentWall& PaymentWall::getInstance() {
    return singleInstance<PaymentWall>();
}

PaymentWall::PaymentWall() {
    addListener([this](const Envelope& msg) {
        if (msg.is(MsgDef::START_DESTROY))
            remove();
    });
}

void PaymentWall::buy(const PurchaseRecord& record) {
    const auto forget = [this](WindowPaymentWall& ended) {
        std::erase_if(payments_, [&](const auto& payment) { return payment.get() == &ended; });
    };
    payments_.emplace_back(make<WindowPaymentWall>())->buy(record, {this, forget});
}

bool PaymentWall::close() {
    // Stops at the first payment that had a page to close. Payments before it that are still
    // waiting for their page are given up on the way.
    return std::any_of(payments_.begin(), payments_.end(), [](const auto& payment) { return payment->close(); });
}

void PaymentWall::remove() {
    // dispose does not report back, so the list is emptied here, and the moved-out copy keeps the
    // payments alive through the loop.
    for (const auto& payment : std::exchange(payments_, {}))
        payment->dispose();
    BaseObject::remove();
}

} // namespace solvenna::lobby
