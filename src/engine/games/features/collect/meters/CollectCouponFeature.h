// Five coupons that charge separately, and a counter of the coins collected so far. With all five fully charged, the
// pop-up pays the coins. Its string is the five charges, the full charge and the coins.
#pragma once

#include "engine/games/features/collect/CoinMeter.h"
#include "engine/slot/features/FeatureContext.h"
#include "engine/slot/utils/FeatureStrings.h"

#include <array>

namespace solvenna::engine {

class CollectCouponFeature final : public CoinMeter {
public:
    static constexpr std::string_view FEATURE_CLASS_NAME = "CollectCouponFeature";

    explicit CollectCouponFeature(const FeatureContext& context);

private:
    void setUp() override;
    void read() override;
    bool holdsWin() const override;
    int atSpinEnd() override;
    void empty() override;
    void playCollect() override;
    bool takeMessage(const Envelope& msg) override;

    /// True if any coupon changed.
    bool showCoupons();

    struct Coupon {
        Ref<Clip> clip;
        Ref<Clip> flash;
    };

    std::array<Coupon, 5> coupons_;
    Ref<Clip> collectAnimation_;
    SimpleWinText* counter_ = nullptr;
    WildReelServerResponseVO record_;
};

} // namespace solvenna::engine
