// Turns the player's choice of a pack into a purchase.
#pragma once

#include "entityengine/EntityEngine.h"
#include "entityengine/GlobalVars.h"

namespace solvenna::lobby {

class ItemsPurchaser {
public:
    static ItemsPurchaser& getInstance() { return entityengine::GlobalVars::get().engine->state<ItemsPurchaser>(); }

    void buyPromoCoins(double /*price*/, int /*coins*/) {}
};

} // namespace solvenna::lobby
