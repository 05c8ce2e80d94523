// The packs of wheel spins on a row of clips, in their own window or in the coin shop's second tab. A tap buys.
#pragma once

#include "lobby/windows/buy_coins/ShopLines.h"

namespace solvenna::lobby {

class WindowBuyRotationsLogic final : public Object {
public:
    using BuyHandler = std::function<void(int count)>;

    /// Makes as many lines as there are both packs and clips.
    WindowBuyRotationsLogic(const std::vector<WheelPriceVO>& packs, const std::vector<Clip*>& clips, BuyHandler buy);

    void destroy();

private:
    void choose(int index);

    std::vector<Ref<BuyRotationsLine>> lines_;
    BuyHandler buy_;
};

} // namespace solvenna::lobby
