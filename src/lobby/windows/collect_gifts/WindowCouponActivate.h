// Takes a typed coupon code. The coupons module shows how it went.
#pragma once

#include "lobby/windows/BaseWindow.h"

namespace solvenna::lobby {

class WindowCouponActivate final : public BaseWindow {
public:
    explicit WindowCouponActivate(bool shade);

    void init() override;

private:
    void redeem();

    Ref<ButtonWithTf> btnGetCoins_;
    bool sent_ = false;
};

} // namespace solvenna::lobby
