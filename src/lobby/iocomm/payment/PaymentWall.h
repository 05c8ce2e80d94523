// The web payments in progress, in the order in which they were started.
#pragma once

#include "lobby/Framework.h"

namespace solvenna::lobby {

class WindowPaymentWall;
struct PurchaseRecord;

class PaymentWall final : public BaseObject {
public:
    static PaymentWall& getInstance();

    PaymentWall();

    void buy(const PurchaseRecord& record);
    /// For the back key: closes the first open page; false if there is none.
    bool close();

    void remove() override;

private:
    std::vector<Ref<WindowPaymentWall>> payments_;
};

} // namespace solvenna::lobby
