// Reports a few of the player's actions, and purchases, to the attribution service. The tokens are the brand's.
#pragma once

#include "lobby/Framework.h"

namespace solvenna::lobby {

class AdjustModule : public Module {
public:
    void init() override;

    void levelUp(int level) const;
    void signInFB() const;
    void signOutFB() const;
    void shareFB() const;
    void likeFB() const;
    /// Prices are in currency units.
    void purchaseCoins(double price, int coinsAmount) const;
    void purchaseWheel(double price, int count) const;
};

} // namespace solvenna::lobby
