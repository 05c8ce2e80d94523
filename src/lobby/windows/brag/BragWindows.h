// The windows that follow a bonus game or free spins, and offer to share the luck.
#pragma once

#include "lobby/windows/SharingWindow.h"

namespace solvenna::lobby {

/// This and the next post the coupon that the game reported. Only a desktop game reports one.
class WindowBonusRoundOver final : public SharingWindow {
public:
    WindowBonusRoundOver(bool shade, const std::vector<std::string>& data);

private:
    void share() override;

    CouponReport coupon_;
};

class WindowFreeSpinsOver final : public SharingWindow {
public:
    WindowFreeSpinsOver(bool shade, const std::vector<std::string>& data);

private:
    void share() override;

    CouponReport coupon_;
};

/// Leads to the friend picker for a gift of free spins.
class WindowShareFreeSpins final : public BaseWindowAnimated {
public:
    explicit WindowShareFreeSpins(bool shade);

private:
    bool initShowed() override;
    void sendSpins();
};

} // namespace solvenna::lobby
