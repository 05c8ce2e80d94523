// The inside of the coin shop: a tab of coin packs and, where the art has one, a tab of wheel spins.
#pragma once

#include "lobby/windows/buy_coins/WindowBuyRotationsLogic.h"
#include "platform/display/Container.h"

namespace solvenna::lobby {

class ButtonWithTf;

class WindowBuyCoinsLogic final : public BaseObject {
public:
    /// `buyCoins` gets the index of a coin pack, and `buyRotations` a number of spins.
    WindowBuyCoinsLogic(Clip& art, ShopLine::TapHandler buyCoins, WindowBuyRotationsLogic::BuyHandler buyRotations);

    void remove() override;

private:
    enum class Tab { Coins, Rotations };

    Ref<ButtonWithTf> addTab(Tab tab, std::string_view button, std::string_view label, std::string_view key);
    void addCoinLines(Container& tab, const std::vector<CoinsPriceVO>& packs);
    void select(Tab tab);
    void onCoinLineTapped(int index);

    Ref<Clip> art_;
    ShopLine::TapHandler buyCoins_;
    Ref<ButtonWithTf> btnCoinsShop_;
    Ref<ButtonWithTf> btnWheelFortune_;
    std::vector<Ref<CoinsConvertionLine>> coinLines_;
    Ref<WindowBuyRotationsLogic> rotations_;
};

} // namespace solvenna::lobby
