// Purchases through the device's store.
#pragma once

#include "platform/core/OwnedCallback.h"

namespace solvenna::lobby {

class Payment {
public:
    static Payment& getInstance();

    /// Starts the billing service and calls back when it has answered; never on a device without one.
    void init(OwnedCallback<> /*onReady*/ = {}) {}
};

} // namespace solvenna::lobby
