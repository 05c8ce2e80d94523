/*
 * The shop windows join a logic object, which draws the lines and hears the taps, to the
 * purchasing services. A tap comes back through a callback, the window starts the purchase, and
 * dismiss() then blocks further input while the window closes. The payment chooser has no logic
 * object: it parses its purchase record on construction and gives it to the service behind the
 * button pressed.
 */
#include "lobby/windows/buy_coins/ShopWindows.h"

#include "lobby/def/ArtDef.h"
#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/iocomm/payment/ItemsPurchaser.h"
#include "lobby/iocomm/payment/Payment.h"
#include "lobby/iocomm/payment/PaymentWall.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/windows/buy_coins/WindowBuyCoinsLogic.h"
#include "platform/core/Runtime.h"

namespace solvenna::lobby {

namespace {

struct ShopOrigin {
    bool coinsAlert = false;
};

} // namespace

// Kept in the runtime's state and not in a window, so it can be set before the shop exists.
// Callers write through the returned reference.
bool& WindowBuyCoins::fromCoinsAlert() {
    return runtime().state<ShopOrigin>().coinsAlert;
}

WindowBuyCoins::WindowBuyCoins(bool shade)
    : ShopWindow(ArtDef::WINDOW_BUY_COINS, shade, true),
      packs_(getModule<UserInfo>().mainPriceList),
      logic_(make<WindowBuyCoinsLogic>(
          *graphicMC, [this](int index) { buyCoins(index); }, [this](int count) { buyRotations(count); })) {}

void WindowBuyCoins::buyCoins(int index) {
    playClick();
    // The index refers to the copy taken on construction, so the price and coins bought are those
    // of the line that was tapped.
    const CoinsPriceVO& pack = at(packs_, index, "the coin packs");
    ItemsPurchaser::getInstance().buyCoins(pack.price, pack.mcoins);
    dismiss();
}

// Gets a number of spins and not an index, unlike buyCoins(), so no price list is consulted here.
void WindowBuyCoins::buyRotations(int count) {
    playClick();
    ItemsPurchaser::getInstance().buyWheelRotations(count);
    dismiss();
}

void WindowBuyCoins::close() {
    playClick();
    // Reads the flag and clears it in one step, so a shop that is later opened from elsewhere does
    // not send true again.
    ToEngineMessagesSender::getInstance().sendUnLockSpaceKeyCoins(std::exchange(fromCoinsAlert(), false));
    dismiss();
}

void WindowBuyCoins::remove() {
    // The logic is an object of its own whose handlers call back into this window, so it has to be
    // taken down along with it.
    logic_->remove();
    ShopWindow::remove();
}

WindowBuyRotations::WindowBuyRotations(bool shade)
    : ShopWindow(ArtDef::WINDOW_BUY_ROTATIONS, shade, true),
      logic_(make<WindowBuyRotationsLogic>(getModule<UserInfo>().rotationsPriceList, graphicMC->numbered<Clip>("item"),
                                           [this](int count) { buy(count); })) {
    setTextByKey(TITLE_TF, LocalDef::ALERT_BUY_ROTATIONS_TITLE);
}

void WindowBuyRotations::buy(int count) {
    playClick();
    ItemsPurchaser::getInstance().buyWheelRotations(count);
    dismiss();
}

void WindowBuyRotations::close() {
    playClick();
    dismiss();
}

void WindowBuyRotations::remove() {
    logic_->destroy();
    ShopWindow::remove();
}

WindowSelectPaymentMethod::WindowSelectPaymentMethod(bool shade, const Value& record)
    : ShopWindow(ArtDef::WINDOW_SELECT_PAYMENT, shade, true), record_(PurchaseRecord::from(record)) {
    setTextByKey(TITLE_TF, LocalDef::WINDOW_SELECT_PAYMENT_TITLE);
    setTextByKey(MESSAGE_TF, LocalDef::WINDOW_SELECT_PAYMENT_MESSAGE);
    graphicMC->child(PAYMENT_WALL_BTN).onPress(this, [this] {
        dismiss();
        PaymentWall::getInstance().buy(record_);
    });
    graphicMC->child(FACEBOOK_BTN).onPress(this, [this] {
        Payment::getInstance().buy(record_);
        dismiss();
    });
}

} // namespace solvenna::lobby
