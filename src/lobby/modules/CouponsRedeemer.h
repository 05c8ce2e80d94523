// Redeems the coupons of the links through which the application is opened, and shows how any redemption went.
#pragma once

#include "lobby/Framework.h"

#include <optional>

namespace solvenna::lobby {

class CouponsRedeemer : public Module {
public:
    static constexpr std::string_view COUPON_TYPE_CREDITS = "CREDITS";
    static constexpr std::string_view COUPON_TYPE_SPINS = "SPINS";

    struct Coupon {
        std::string id;
        std::string type;
    };

    /// Reads "...coupon_id=ID&coupon_type=TYPE&source=...".
    static std::optional<Coupon> parseLink(std::string_view link);

    void init() override;

    void redeemCreditsCoupon(const std::string& couponID);
    /// Lets the player pick the game first.
    void redeemSpinsCoupon(const std::string& couponID) const;
    /// Shows the alert for a coupon's error word; false for any other word.
    bool serverAnswerHaveCouponErrors(std::string_view word) const;

private:
    void onMessage(const Envelope& msg);
    void onLaunch(const std::vector<std::string>& arguments);
    void redeemQueued();

    std::vector<Coupon> queue_;
    bool started_ = false;
};

} // namespace solvenna::lobby
