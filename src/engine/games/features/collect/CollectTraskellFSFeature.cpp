/*
 * Drives two clips, the panel and the charge inside it. On a desktop open() plays the panel to
 * "pause", charge() moves the charge to the frame for the count, and onCharged() updates the text;
 * a full charge plays to its end, where releaseFreeSpins() empties the meter and sends
 * RESTORE_STATE. A phone sends that at the spin's end instead. The free spins are granted only
 * when START_FREE_ROTAION arrives.
 */
#include "engine/games/features/collect/CollectTraskellFSFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/games/blocks/RunStart.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/controller/AutoSpinsTableController.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view PRIZE_BONUS_ID = "3";
constexpr int FREE_SPINS = 10;
/// The end of the charge's clip, after the frame of a full count.
constexpr int COLLECT_FRAMES = 29;

} // namespace

void CollectTraskellFSFeature::setUp() {
    charge_ = part("mcContainer");
    counter_ = FeatureFields::current().counter(0);
    // Leaves text_ without a field, so later show() calls do nothing on a phone.
    if (shared().isMobile())
        return;
    text_ = addText("mcContainer.mcText.txtCaption");
    charge_->gotoAndStop(chargeFrame());
    text_.show(counter_.text());
}

void CollectTraskellFSFeature::onSpinEnd() {
    const MeterCount before = std::exchange(counter_, FeatureFields::current().counter(0));
    if (shared().isMobile()) {
        signalChange();
        if (counter_.isFull())
            SendMessageExclude(SlotHudMessages::RESTORE_STATE);
    } else if (counter_.isFull() || (counter_.count > before.count && !shared().IsAutoStart)) {
        // A full meter opens even in auto play, because its free spins are released at the end of
        // the charge; a mere rise does not.
        open();
    }
}

bool CollectTraskellFSFeature::takeMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_SLOTS))
        shared().IsAutoStart ? closeAtOnce() : close();
    else if (msg.isAnyOf(SlotStatsMessages::SHOW_WININGS, SlotReelsMessages::HIDE_SLOTS,
                         AutoSpinsTableController::TOGGLE))
        closeAtOnce();
    else if (const std::string* bonusId = msg.as(MessagesVO::START_FREE_ROTAION))
        onFreeSpinsStart(*bonusId);
    else
        return false;
    return true;
}

void CollectTraskellFSFeature::open() {
    opening_ = true;
    art().playFromTo(1, "pause", this, [this] { charge(); });
}

void CollectTraskellFSFeature::close() {
    cutOpening();
    if (art().currentFrame() == 1)
        art().stop();
    else
        art().playToEnd();
}

void CollectTraskellFSFeature::closeAtOnce() {
    cutOpening();
    art().gotoAndStop(1);
}

/// The charge goes on out of sight, since play may be waiting for its end.
void CollectTraskellFSFeature::cutOpening() {
    // The cancelled run no longer leads to charge(), so a cut opening calls it here. charge()
    // clears opening_ first, which keeps a second cut from charging again.
    art().cancelRun();
    if (opening_)
        charge();
}

void CollectTraskellFSFeature::charge() {
    opening_ = false;
    charge_->playTo(chargeFrame(), this, [this] { onCharged(); });
}

void CollectTraskellFSFeature::onCharged() {
    text_.show(counter_.text());
    if (counter_.isFull())
        charge_->playToEnd(this, [this] { releaseFreeSpins(); });
}

void CollectTraskellFSFeature::releaseFreeSpins() {
    empty();
    // After a spin that won coins, the win display may have started them already.
    if (!shared().IsFreeRotating)
        SendMessageExclude(SlotHudMessages::RESTORE_STATE);
}

void CollectTraskellFSFeature::onFreeSpinsStart(std::string_view bonusId) {
    if (bonusId != PRIZE_BONUS_ID || RunStart::isResumed())
        return;
    RunStart::grantFreeSpins(FREE_SPINS);
    // Only the count is cleared: "50;50;7;9" becomes "0;50;7;9", so the other meter's fields
    // survive.
    FeatureFields::current().set(0, 0).writeBack();
    empty();
}

void CollectTraskellFSFeature::empty() {
    // Comes before closeAtOnce(), which charges if it cuts an opening: with the old full count
    // that charge would end in another release.
    counter_.count = 0;
    text_.show(counter_.text());
    closeAtOnce();
}

int CollectTraskellFSFeature::chargeFrame() const {
    // With 129 frames and a count of 5/10 this is 0.5 * (129 - 29) = 50; a full count stops on 100
    // and leaves 29 frames for playToEnd().
    return static_cast<int>(counter_.share() * (charge_->totalFrames() - COLLECT_FRAMES));
}

} // namespace solvenna::engine
