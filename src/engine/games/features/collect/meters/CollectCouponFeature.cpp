/*
 * Keeps the last server string as a record of five charges, a full charge and collected coins, and
 * draws it. A spin's reply updates the record and the coin counter at once, while the coupons
 * follow at a spin's end outside free spins. Collecting clears the stored string, the charges, the
 * coins and the art together.
 */
#include "engine/games/features/collect/meters/CollectCouponFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

namespace {

/// What a meter without a string shows.
constexpr unsigned UNSENT_MAXIMUM = 25;

constexpr std::string_view COUNTER = "textCounter";
constexpr std::string_view FLASH = "flash";
constexpr std::string_view COLLECT_ANIMATION = "collectAnimation";
// The art may lack the counter, each coupon's flash and the collect animation: each of them then shows nothing.
constexpr std::string_view OPTIONAL_ART[] = {COUNTER, FLASH, COLLECT_ANIMATION};
constexpr OptionalArt ART{OPTIONAL_ART};

std::string chargeLabel(double charge) {
    return concat("charge_", toInt(charge));
}

} // namespace

CollectCouponFeature::CollectCouponFeature(const FeatureContext& /*context*/)
    : CoinMeter(FEATURE_CLASS_NAME,
                {.steps = {REMOVE_POPUP, ANIMATION, SOUND, UPDATE_BALANCE, EMPTY, COLLECT_WININGS, RESTORE_STATE},
                 .sound = "wildReelCoins",
                 .readsAtReply = false}) {}

void CollectCouponFeature::setUp() {
    // Without the counter art the text writes to a field that is not on display, so counter_ is
    // set after setUp() and needs no null checks.
    TextField* field = ART.find<TextField>(art(), COUNTER);
    counter_ =
        &updater().add<SimpleWinText>(make<BitmapTextField>(field ? *field : *make<TextField>()), IWinText::SHORT_TYPE);
    for (int index = 0; index < countOf(coupons_); ++index) {
        Coupon& coupon = coupons_[index];
        coupon.clip = &art().child<Clip>(concat("couponItem", index + 1));
        coupon.clip->gotoAndStop(1);
        coupon.flash = optionalPart(ART, FLASH, coupon.clip.get());
        coupon.flash->gotoAndStop(1);
    }
    collectAnimation_ = optionalPart(ART, COLLECT_ANIMATION);
    collectAnimation_->gotoAndStop(1);
    // playCollect() starts at frame 2, so the clip stops when it comes round to frame 1.
    collectAnimation_->setFrameAction(1, this, [this] { collectAnimation_->stop(); });
    read();
    counter_->set(record_.collectedBalance);
    showCoupons();
}

void CollectCouponFeature::read() {
    const Value data = serverInterface().GetFeatureData();
    const std::string text = data.isText() ? data.text() : "";
    // No string leaves no charges, so holdsWin() and showCoupons() both return false at their size
    // check.
    if (text.empty())
        record_ = {.maxReelCharge = UNSENT_MAXIMUM};
    else
        record_ = WildReelServerResponseVO::from(text);
}

bool CollectCouponFeature::holdsWin() const {
    // A string with fewer charges than coupons fills none of them.
    if (record_.reelsCharges.size() != coupons_.size())
        return false;
    return std::ranges::all_of(record_.reelsCharges, [this](double charge) { return charge >= record_.maxReelCharge; });
}

bool CollectCouponFeature::takeMessage(const Envelope& msg) {
    if (!msg.is(MessagesVO::GOT_SPIN))
        return false;
    // Also in free spins: the coupons only catch up at a spin's end outside them.
    read();
    counter_->update(record_.collectedBalance);
    return true;
}

int CollectCouponFeature::atSpinEnd() {
    // In free spins even a full set waits: neither the coupons nor the base class's step runs
    // until a spin ends outside them.
    if (shared().IsFreeRotating)
        return 0;
    if (showCoupons())
        signalChange();
    return CoinMeter::atSpinEnd();
}

bool CollectCouponFeature::showCoupons() {
    if (record_.reelsCharges.size() != coupons_.size())
        return false;
    bool changed = false;
    for (std::size_t index = 0; index < coupons_.size(); ++index) {
        double& charge = record_.reelsCharges[index];
        // A charge of 30 with a full charge of 25 becomes 25 and selects charge_25; holdsWin()
        // gives the same answer for either value.
        charge = std::min(charge, static_cast<double>(record_.maxReelCharge));
        const Coupon& coupon = coupons_[index];
        const std::string label = chargeLabel(charge);
        // Compared before the clip moves to the new label, as the difference is what starts the
        // flash and reports a change.
        if (coupon.clip->currentLabel() != label) {
            coupon.flash->playFromTo(2, 1);
            changed = true;
        }
        coupon.clip->gotoAndStop(label);
    }
    return changed;
}

void CollectCouponFeature::playCollect() {
    collectAnimation_->gotoAndPlay(2);
    // Reported at once, without waiting for the animation to end.
    collectPlayed();
}

void CollectCouponFeature::empty() {
    serverInterface().SetFeatureData(Value());
    counter_->collect();
    // Zeros rather than an empty list keep one charge per coupon, so the record still passes the
    // size check.
    record_.reelsCharges.assign(coupons_.size(), 0);
    record_.collectedBalance = 0;
    for (const Coupon& coupon : coupons_)
        coupon.clip->gotoAndStop(chargeLabel(0));
}

} // namespace solvenna::engine
