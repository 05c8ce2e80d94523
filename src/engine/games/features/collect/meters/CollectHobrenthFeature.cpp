/*
 * Draws five reel charges at the reels and a coin counter, and offers the coins once all five are
 * full. Reading a string records which charges rose, and show() plays them at a spin's end outside
 * free spins. When a reel's fill animation has run, onLoop() opens the win if the whole set is
 * full. Collecting empties the charges, the counter and the stored string.
 */
#include "engine/games/features/collect/meters/CollectHobrenthFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/view/CSlots.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

// Counted from 0: the charges are fields 0 to 4 and the maximum is field 5.
constexpr int COINS_FIELD = 6;

} // namespace

CollectHobrenthFeature::CollectHobrenthFeature(const FeatureContext& context)
    : CoinMeter(FEATURE_CLASS_NAME,
                {.steps = {EMPTY, ANIMATION, SOUND, COLLECT_WININGS, UPDATE_BALANCE, RESTORE_STATE, REMOVE_POPUP},
                 .sound = "wildReelCoins"}),
      reels_(context.reelsView) {}

void CollectHobrenthFeature::setUp() {
    coins_ = &addWinText(art(), "txtWin", IWinText::SHORT_TYPE);
    reelsArt_ = &asset("mcReels");
    charges_ = ReelCharges(*reelsArt_);
    placeAt(this, reels_, reelsArt_, 0);
    read();
    coins_->set(FeatureFields::current().integer(COINS_FIELD));
    show(false);
    // Opened full, it has no fill to wait for.
    if (holdsWin()) {
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
        showWin();
    }
}

void CollectHobrenthFeature::read() {
    const FeatureFields fields = FeatureFields::current();
    // The call stands left of the "or", so it runs even when changed_ is already true; a change
    // during free spins stays noted until a spin ends outside them.
    changed_ = charges_.read(fields, true) || changed_;
    coins_->update(fields.integer(COINS_FIELD));
}

int CollectHobrenthFeature::atSpinEnd() {
    if (!shared().IsFreeRotating) {
        if (std::exchange(changed_, false))
            signalChange();
        show(true);
    }
    return holdsWin() ? HOLD_FOR_PLAYER : 0;
}

void CollectHobrenthFeature::show(bool animated) {
    bool sounded = false;
    for (int index = 0; index < ReelCharges::REELS; ++index) {
        ReelCharges::Reel& reel = charges_[index];
        // Clearing the flag here makes a rise play once, however often show() runs.
        if (!std::exchange(reel.increased, false))
            continue;
        charges_.showCharge(index);
        if (!animated) {
            // A reel that opens full goes straight to its loop; only the animated path fills it
            // first and leads to onLoop().
            if (charges_.isFull(index))
                charges_.loop(index);
            continue;
        }
        reel.flash->playToEnd(this, [flash = reel.flash.get()] { flash->gotoAndStop(1); });
        // Several reels that rise together share one charging sound.
        if (!std::exchange(sounded, true))
            playSound("reelCharging");
        if (charges_.isFull(index)) {
            charges_.fill(index, this, [this] { onLoop(); });
            playSound("oneReelCharged");
        }
    }
}

void CollectHobrenthFeature::onLoop() {
    // Runs after a single reel's fill, so four full reels out of five end here.
    if (!holdsWin())
        return;
    playSound("wildReelCollected");
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    showWin();
}

void CollectHobrenthFeature::empty() {
    for (int reel = 0; reel < ReelCharges::REELS; ++reel)
        charges_.empty(reel, this);
    coins_->collect();
    charges_.emptied().set(COINS_FIELD, 0).writeBack();
}

void CollectHobrenthFeature::playCollect() {
    if (!shared().isMobile()) {
        Clip& coins = addChild(asset("mcCoinsAnimation"));
        Clip& animation = coins.child<Clip>("collectFeatureWinAnimation");
        animation.playOnce(this, [&coins, &animation] {
            animation.stop();
            coins.removeFromParent();
        });
    }
    // Does not wait for the coin animation, which phones skip altogether.
    collectPlayed();
}

bool CollectHobrenthFeature::takeMessage(const Envelope& msg) {
    if (msg.isAnyOf(MessagesVO::PAYTABLE_OPEN, MessagesVO::START_FREE_ROTAION))
        showReels(false);
    else if (msg.isAnyOf(MessagesVO::PAYTABLE_CLOSE, MessagesVO::END_FREE_ROTATION))
        showReels(true);
    else
        return false;
    return true;
}

void CollectHobrenthFeature::showReels(bool visible) {
    setVisible(visible);
    // The reel art is placed separately in setUp() and is switched along with the feature.
    reelsArt_->setVisible(visible);
}

} // namespace solvenna::engine
