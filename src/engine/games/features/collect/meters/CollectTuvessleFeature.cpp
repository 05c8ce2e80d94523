/*
 * Holds a spin's end while the charge symbols play their stops, then moves the meter and sends the
 * message that lets the game go on. UPDATE_AND_CHECK_PAUSE leads to playStops(), whose last clip
 * calls endStops(), which reads the server's string and shows it. START_SLOTS has to come first,
 * since stopsPlayed_ begins as true and keeps earlier checks from holding. After the hold,
 * endStops() sends the message itself or, with all reels full, leaves that to the end of a fill
 * animation.
 */
#include "engine/games/features/collect/meters/CollectTuvessleFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/view/CSlots.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

constexpr int CHARGE_SYMBOL = 14;
constexpr std::string_view BONUS_ID = "4";

} // namespace

CollectTuvessleFeature::CollectTuvessleFeature(const FeatureContext& context)
    : CollectMeter(FEATURE_CLASS_NAME, LobbyButton::Unwanted),
      reels_(context.reelsView),
      extraLayer_(context.layer),
      layer_(make<Container>()) {}

void CollectTuvessleFeature::setUp() {
    placeAt(this, *extraLayer_, layer_, 0);
    cells_ = reels_.symbolsPositions();
    charges_ = ReelCharges(art());
    place(this, reels_, art());
    restoring_ = slotServer().LastSpin["bonus"].exists() && serverInterface().GetBonusId() == BONUS_ID;
    read();
    show(false);
}

int CollectTuvessleFeature::ProcessMessage(const Envelope& msg) {
    if (!msg.is(UPDATE_AND_CHECK_PAUSE))
        return CollectMeter::ProcessMessage(msg);
    layer_->setVisible(true);
    // Asked again in the same spin, it looks again while it has found nothing.
    return !stopsPlayed_ && playStops() ? HOLD_FOR_ANIMATION : 0;
}

bool CollectTuvessleFeature::takeMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_SLOTS)) {
        layer_->setVisible(false);
        stopsPlayed_ = false;
    } else if (msg.is(MessagesVO::END_BONUS)) {
        // Another bonus can end while the reels are only part-filled, and their charges are then
        // kept.
        if (charges_.isFull())
            empty();
    } else {
        return false;
    }
    return true;
}

bool CollectTuvessleFeature::playStops() {
    const std::vector<CascadeStep>& cascade = serverInterface().GetRecursionWin();
    // After a cascade the symbols to search are those of its last step, not those of the first
    // wheel.
    const std::vector<int>& symbols = cascade.empty() ? serverInterface().GetWheel() : cascade.back().wheels;
    Clip* last = nullptr;
    for (int cell = 0; cell < countOf(symbols); ++cell) {
        // A cell without a position in cells_ is skipped, so a longer symbol list can't index past
        // its end.
        if (symbols[cell] != CHARGE_SYMBOL || cell >= countOf(cells_))
            continue;
        Clip& stop = spareAsset("StopAnimation");
        stop.setPosition(cells_[cell]);
        layer_->addChildAt(stop, 0);
        stop.playOnce(this, [&stop] { stop.removeFromParent(); });
        const auto [reel, row] = CSlots::reelAndRow(cell);
        SendMessageExclude(SlotReelsMessages::HIDE_ALONE_SYMBOL, {reel, row + 1});
        last = &stop;
    }
    if (!last)
        return false;
    stopsPlayed_ = true;
    playSound("featurestop");
    // The clip started last stands for all of them: they are the same asset, started in one pass,
    // so its last frame ends the hold.
    last->onLastFrame(this, [this] { endStops(); });
    return true;
}

void CollectTuvessleFeature::endStops() {
    layer_->setVisible(false);
    read();
    show(true);
    // With every reel full nothing is sent here; the callback that show() gives to fill() sends
    // START once the loop has begun.
    if (!charges_.isFull()) {
        // A HUD that waits for a pending bonus hears only its go signal.
        if (Checker::isBonusGame())
            SendMessageExclude(BonusGameHolderMessages::START);
        else
            SendMessageExclude(MessagesVO::END_SLOTS);
    }
    SendMessageExclude(SlotReelsMessages::SHOW_SYMBOLS);
}

void CollectTuvessleFeature::read() {
    charges_.read(FeatureFields::current(), false);
    // This comes after the reading and overrides it, so a string with lower charges can't drain
    // the reels until empty() clears restoring_.
    if (restoring_)
        for (int reel = 0; reel < ReelCharges::REELS; ++reel)
            charges_[reel].charge = charges_.maximum();
}

void CollectTuvessleFeature::show(bool animated) {
    bool sounded = false;
    for (int reel = 0; reel < ReelCharges::REELS; ++reel) {
        const ReelCharges::Reel& charge = charges_[reel];
        // A full reel that did not rise is left as it is, so a fill or loop from an earlier
        // reading isn't restarted.
        if (!charge.increased && charges_.isFull(reel))
            continue;
        if (!charges_.isFull(reel)) {
            charges_.showCharge(reel);
            if (!animated || !charge.increased)
                continue;
            charge.flash->playOnce();
        } else if (animated) {
            charges_.fill(reel, this, [this] {
                if (charges_.isFull())
                    SendMessageExclude(BonusGameHolderMessages::START);
            });
        } else {
            charges_.loop(reel);
        }
        // The exchange lets the sound play for the first reel that rose and for no other in this
        // pass.
        if (animated && !std::exchange(sounded, true))
            playSound("featureIncrease");
    }
}

void CollectTuvessleFeature::empty() {
    for (int reel = 0; reel < ReelCharges::REELS; ++reel)
        charges_.empty(reel, this);
    // Must be cleared before the next read(), which would otherwise set the charges back to the
    // maximum.
    restoring_ = false;
    charges_.emptied().writeBack();
}

} // namespace solvenna::engine
