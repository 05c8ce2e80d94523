/*
 * Counts towards a maximum and holds back the coins of a full meter until the player collects
 * them. A spin's reply goes through read(), which notes whether the count rose and takes a full
 * meter's coins off the balance; atSpinEnd() then shows the rise and, if full, the win. Collecting
 * returns what is still deducted and resets the count to 0. The record, the maximum and the
 * deducted amount carry the state between these steps.
 */
#include "engine/games/features/collect/meters/CollectFreespinWinsFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Generator.h"
#include "platform/core/Loop.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr Seconds PHONE_RISE_HOLD = 2.5s;
constexpr std::string_view FLASH = "addFlash";
/// Without the flash a rise shows the rest.
constexpr std::string_view OPTIONAL_ART[] = {FLASH};
constexpr OptionalArt ART{OPTIONAL_ART};
/// The lobby's special-win window has closed.
constexpr std::string_view SPECIAL_UNLOCK = "special";

} // namespace

CollectFreespinWinsFeature::CollectFreespinWinsFeature(const FeatureContext& /*context*/)
    : CoinMeter(FEATURE_CLASS_NAME, {.steps = {REMOVE_POPUP, UNPAUSE_FREE_SPINS, ANIMATION, COLLECT_WININGS,
                                               UPDATE_BALANCE, EMPTY, AFTER_ANIMATION, RESTORE_STATE},
                                     .collectedAnswer = 0,
                                     .readsAtReply = false}) {}

void CollectFreespinWinsFeature::setUp() {
    counter_ = addText("textCounter");
    win_ = &addWinText(art(), "textWin", IWinText::SHORT_TYPE);
    flash_ = optionalPart(ART, FLASH);
    const std::optional<CollectFreespinWinResponseVO> opening =
        ServerResponsesConverter::makeCollectFreespinsFeatureVO(FeatureFields::current().text());
    maximum_ = opening ? opening->maxCollectCount : 0;
    read();
    // The opening count is not a rise, although read() compares it with 0 and may have set the
    // flag.
    increased_ = false;
    showCounter();
    win_->set(record_ ? record_->collectWin : 0);
}

// Has to run once per reply: a second run would find no rise and take a full meter's coins off
// again.
void CollectFreespinWinsFeature::read() {
    // The saved string replaces the one in the first reply of resumed free spins, and restoring_
    // ends before holdsWin() is asked below.
    if (const std::optional<std::string> text = std::exchange(restoredText_, {})) {
        serverInterface().SetFeatureData(*text);
        restoring_ = false;
    }
    const std::optional<CollectFreespinWinResponseVO> read =
        ServerResponsesConverter::makeCollectFreespinsFeatureVO(FeatureFields::current().text());
    // Compared before record_ is replaced: from 3 to 4 is a rise, while 4 again or a drop to 0 is
    // not.
    increased_ = read && read->currentCollectCount > (record_ ? record_->currentCollectCount : 0);
    if (read)
        record_ = read;
    // The maximum is fixed by the first string that gives one, which the opening reply may have lacked.
    if (read && maximum_ <= 0)
        maximum_ = read->maxCollectCount;
    // Each reply brings a balance of its own, from which the coins of a full meter are taken anew.
    deducted_ = holdsWin() ? record_->collectWin : 0;
    // With a balance of 1000 and a full meter of 200 coins, 800 is held and deducted_ is 200;
    // updateBalance() makes it 1000 again.
    serverInterface().SetBalance(serverInterface().GetBalance() - deducted_);
}

bool CollectFreespinWinsFeature::holdsWin() const {
    return record_ && maximum_ > 0 && record_->currentCollectCount == maximum_ && !restoring_;
}

bool CollectFreespinWinsFeature::takeMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::GOT_SPIN)) {
        read();
        win_->update(record_ ? record_->collectWin : 0);
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        // While set, this keeps holdsWin() false until the next read(), so a full meter is not
        // offered as free spins resume.
        restoring_ = slotServer().LastSpin["bonus"].exists();
        if (restoring_)
            restoredText_ = FeatureFields::current().text();
    } else if (const auto* unlock = msg.as(MessagesVO::FROM_CLIENT_UNLOCK_SPACE)) {
        if (*unlock == SPECIAL_UNLOCK && !Generator::generateBonusGame())
            SendMessageExclude(SlotHudMessages::RESTORE_STATE);
    } else if (msg.is(MessagesVO::FROM_CLIENT_BALANCE_UPDATE)) {
        deducted_ = 0;
        return false;
    } else if (msg.is(SlotReelsMessages::HIDE_SLOTS)) {
        setVisible(false);
    } else if (msg.is(SlotReelsMessages::SHOW_SLOTS)) {
        setVisible(true);
    } else {
        return msg.is(MessagesVO::END_FREE_ROTATION);
    }
    return true;
}

int CollectFreespinWinsFeature::atSpinEnd() {
    // Taken and cleared, so one rise is shown once.
    const bool rose = std::exchange(increased_, false);
    if (rose)
        showRise();
    if (holdsWin()) {
        // A meter that was full without a rise, as after a resumed run, would otherwise hold play with nothing to tap.
        if (!_isWinPopup)
            showFullMeter();
        return HOLD_FOR_PLAYER;
    }
    // On a phone outside free spins, a rise that does not fill the meter holds play for 2.5
    // seconds.
    if (rose && shared().isMobile() && !shared().IsFreeRotating) {
        callLater(this, PHONE_RISE_HOLD, [this] { SendMessageExclude(SlotHudMessages::RESTORE_STATE); });
        return HOLD_FOR_PLAYER;
    }
    return 0;
}

void CollectFreespinWinsFeature::showRise() {
    flash_->playFromTo(2, 1);
    SendMessageExclude(CWinAnimationMessages::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
    playSound("addFlash");
    showCounter();
    signalChange();
    const int frames = art().totalFrames();
    // Art with a frame for each count from 0 is stepped along: with a maximum of 5 and 6 frames,
    // count 3 shows frame 4. Other art keeps its frame.
    if (frames > 1 && frames == maximum_ + 1)
        art().gotoAndStop(record_->currentCollectCount + 1);
    if (holdsWin())
        showFullMeter();
}

void CollectFreespinWinsFeature::showFullMeter() {
    showWin();
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
}

void CollectFreespinWinsFeature::showCounter() {
    const int count = record_ ? record_->currentCollectCount : 0;
    counter_.show(MeterCount{std::min(count, maximum_), maximum_}.text());
}

void CollectFreespinWinsFeature::playCollect() {
    // A second call while the coins still play would otherwise add another clip and report the
    // collection twice.
    if (animation_)
        return;
    animation_ = &asset("CollectFreespinsAnimation");
    playSound("wildReelCoins");
    art().child<Container>("animContainer").addChild(animation_);
    animation_->playOnce(this, [this] {
        // Emptied before collectPlayed(), so that a later collection can start its own animation.
        std::exchange(animation_, {})->removeFromParent();
        collectPlayed();
    });
}

void CollectFreespinWinsFeature::updateBalance() {
    // Only what the held balance still lacks: a balance from the lobby since then has it already.
    serverInterface().SetBalance(serverInterface().GetBalance() + std::exchange(deducted_, 0));
    SendMessageExclude(MessagesVO::SET_HUD_BALANCE, serverInterface().GetBalance());
}

void CollectFreespinWinsFeature::empty() {
    // Writes "0;5;0" for a maximum of 5, so the stored string no longer describes a full meter.
    FeatureFields("0").set(1, maximum_).set(2, 0).writeBack();
    record_ = CollectFreespinWinResponseVO{0, maximum_, 0};
    showCounter();
    win_->collect();
}

} // namespace solvenna::engine
