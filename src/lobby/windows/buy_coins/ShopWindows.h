// The coin shop, the shop for wheel spins, and the choice of how to pay.
#pragma once

#include "lobby/iocomm/payment/PurchaseRecord.h"
#include "lobby/sharedinfo/Prices.h"
#include "lobby/windows/buy_coins/ShopWindow.h"

namespace solvenna::lobby {

class WindowBuyCoinsLogic;
class WindowBuyRotationsLogic;

class WindowBuyCoins final : public ShopWindow {
public:
    /// Set by the out-of-coins windows: closing the shop then tells the game that the shortage is over.
    static bool& fromCoinsAlert();

    explicit WindowBuyCoins(bool shade);

    void buyCoins(int index);
    void buyRotations(int count);
    void close();
    void remove() override;

private:
    void btnCloseWindowHandler() override { close(); }

    /// As the lines show them: an account reply may change the prices while the shop is open.
    std::vector<CoinsPriceVO> packs_;
    Ref<WindowBuyCoinsLogic> logic_;
};

class WindowBuyRotations final : public ShopWindow {
public:
    explicit WindowBuyRotations(bool shade);

    void buy(int count);
    void close();
    void remove() override;

private:
    void btnCloseWindowHandler() override { close(); }

    Ref<WindowBuyRotationsLogic> logic_;
};

class WindowSelectPaymentMethod final : public ShopWindow {
public:
    static constexpr std::string_view PAYMENT_WALL_BTN = "paymentwallBtn";
    /// It leads to the device's store.
    static constexpr std::string_view FACEBOOK_BTN = "facebookBtn";

    WindowSelectPaymentMethod(bool shade, const Value& record);

private:
    PurchaseRecord record_;
};

} // namespace solvenna::lobby
