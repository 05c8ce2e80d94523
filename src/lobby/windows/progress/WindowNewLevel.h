// Celebrates a new level, and offers to post its coupon.
#pragma once

#include "lobby/windows/SharingWindow.h"

#include <optional>

namespace solvenna::lobby {

class WindowNewLevel final : public SharingWindow {
public:
    /// The list is empty when no coupon came with the level.
    WindowNewLevel(bool shade, const std::vector<std::string>& coupon);

private:
    static constexpr std::string_view REWARD_TF = "valueTf";

    void addedToStageHandler() override;
    bool initShowed() override;
    void fillTexts() override;
    bool hasNews() const override { return coupon_.has_value(); }
    void share() override;
    void removeLinks() override;
    int level() const;

    std::optional<CouponReport> coupon_;
    /// Taken before the account is read again, which brings the next level's.
    double reward_;
};

} // namespace solvenna::lobby
