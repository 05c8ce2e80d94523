/*
 * Shows the growth of a count as an angel's flight that shoots arrows, and offers the collected
 * coins when the count is full. A reply sets difference_, the arrows still due; atSpinEnd() starts
 * the flight, whose frame actions call hit(), arrowDone() and flightEnded() in turn. The last of
 * these opens the win or lets play go on. With auto start, one arrow stands for the whole growth.
 * Starting the slots, a bonus or free spins cuts the flight short through resetAngel().
 */
#include "engine/games/features/collect/meters/CollectKessabyFeature.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view FAST = "fast";
constexpr std::string_view BEFORE = "before";
constexpr std::string_view AFTER = "after";
constexpr std::string_view ARROW_HIT = "arrow_hit";
constexpr std::string_view ARROW_COMPLETE = "arrow_complete";
constexpr std::string_view COUNTER = "textCounter";
/// The one text that the art may lack: then no count is shown.
constexpr std::string_view OPTIONAL_ART[] = {COUNTER};
constexpr OptionalArt ART{OPTIONAL_ART};

} // namespace

CollectKessabyFeature::CollectKessabyFeature(const FeatureContext& /*context*/)
    : CoinMeter(FEATURE_CLASS_NAME, {.steps = {ANIMATION, SOUND, UPDATE_BALANCE, EMPTY, COLLECT_WININGS, REMOVE_POPUP,
                                               AFTER_ANIMATION, RESTORE_STATE},
                                     .sound = "wildReelCoins",
                                     .readsAtReply = false}) {}

void CollectKessabyFeature::setUp() {
    win_ = &addWinText(art(), "textWin", IWinText::SHORT_TYPE);
    if (ART.find<TextField>(art(), COUNTER))
        counter_ = addText(COUNTER);
    read();
    // The opening read() may count what was collected earlier as growth, which must not be flown
    // as arrows.
    difference_ = 0;
    showCounter(count());
    win_->set(coins());
}

void CollectKessabyFeature::read() {
    // Taken first, because record_ is replaced below. A count of 12 with a maximum of 10 is stored
    // as 10, so from 8 the growth is 2.
    const int before = count();
    if (const auto read = ServerResponsesConverter::makeCollectFreespinsFeatureVO(FeatureFields::current().text())) {
        record_ = read;
        record_->currentCollectCount = std::min(read->currentCollectCount, read->maxCollectCount);
    }
    difference_ = count() - before;
}

bool CollectKessabyFeature::holdsWin() const {
    return MeterCount{count(), maximum()}.isFull();
}

bool CollectKessabyFeature::isBonusPending() const {
    return toInt(toNumber(serverInterface().GetBonusId())) > 1;
}

bool CollectKessabyFeature::takeMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::GOT_SPIN)) {
        read();
    } else if (msg.is(MessagesVO::START_BONUS)) {
        setVisible(false);
        resetAngel();
    } else if (msg.is(MessagesVO::END_BONUS)) {
        setVisible(true);
    } else if (msg.isAnyOf(MessagesVO::START_FREE_ROTAION, MessagesVO::START_SLOTS, SlotReelsMessages::HIDE_SLOTS)) {
        resetAngel();
    } else {
        return false;
    }
    return true;
}

int CollectKessabyFeature::atSpinEnd() {
    if (shared().IsFreeRotating)
        return 0;
    if (holdsWin()) {
        startAngelShotAnimation();
        return HOLD_FOR_PLAYER;
    }
    if (difference_ <= 0)
        return 0;
    startAngelShotAnimation();
    // The bonus has to wait for the arrows, as arrowDone() is what starts it.
    if (isBonusPending())
        return HOLD_FOR_PLAYER;
    return shared().IsAutoStart ? HOLD_FOR_ANIMATION : 0;
}

void CollectKessabyFeature::startAngelShotAnimation() {
    isFastAnim_ = shared().IsAutoStart;
    playSound("AngelFly");
    if (!flight_) {
        flight_ = &asset("AngelMove");
        angel_ = &flight_->child<Clip>("angel");
        angel_->stop();
        addChild(flight_);
    }
    // Set again for every flight, because resetAngel() cancels callbacks on clips that it keeps.
    angel_->setFrameAction(ARROW_HIT, this, [this] { hit(); });
    angel_->setFrameAction(ARROW_COMPLETE, this, [this] { arrowDone(); });
    angel_->setFrameAction(angel_->totalFrames(), this, [this] { angel_->stop(); });
    flight_->setFrameAction(flight_->totalFrames(), this, [this] { flightEnded(); });
    // Either way flight_ rests at the fast label while arrows are shot, until arrowDone() sends it
    // on; auto start skips the approach and fades in instead.
    if (isFastAnim_) {
        flight_->setAlpha(0);
        tween(this, flight_, SHOW_ANIMATION_DURATION).alpha(1);
        flight_->gotoAndStop(FAST);
        angel_->gotoAndPlay(BEFORE);
    } else {
        flight_->playFromTo(1, FAST);
        angel_->gotoAndPlay(1);
    }
}

void CollectKessabyFeature::hit() {
    playSound("ArrowHit");
    if (isFastAnim_) {
        showCounter(count());
    } else {
        // A meter that is full already flies with no arrow due: its count stays where it is.
        difference_ = std::max(difference_ - 1, 0);
        // Growth from 5 to 8 starts with difference_ at 3, so the three hits show 6, 7 and 8.
        showCounter(count() - difference_);
        signalChange();
    }
    win_->update(coins());
}

void CollectKessabyFeature::arrowDone() {
    if (isFastAnim_) {
        difference_ = 0;
        flight_->play();
        angel_->gotoAndPlay(AFTER);
    } else if (difference_ > 0) {
        // Repeats the shot from the before label until the growth is used up.
        angel_->gotoAndPlay(BEFORE);
    } else {
        flight_->play();
        // A full meter comes before the bonus: flightEnded() opens the win instead.
        if (isBonusPending() && !holdsWin())
            SendMessageExclude(SlotControllerMessages::START_BONUS);
    }
}

void CollectKessabyFeature::flightEnded() {
    flight_->stop();
    flight_->removeFromParent();
    // With flight_ empty, resetAngel() has nothing to do and the next flight is made anew.
    flight_ = {};
    angel_ = {};
    if (holdsWin())
        startWin();
    else if (shared().IsAutoStart)
        SendMessageExclude(BonusGameHolderMessages::START);
    else
        SendMessageExclude(SlotHudMessages::RESTORE_STATE);
}

void CollectKessabyFeature::resetAngel() {
    if (!flight_)
        return;
    for (const Ref<Clip>& clip : {flight_, angel_}) {
        // Cancelled before the clips move to frame 1, so a flight cut short does not go on to
        // count hits or open a win.
        clip->cancelCallbacks(this);
        clip->gotoAndStop(1);
    }
    flight_->setAlpha(1);
    // The arrows not yet shot are given up, and the full count and coins are shown at once.
    difference_ = 0;
    showCounter(count());
    win_->set(coins());
}

void CollectKessabyFeature::startWin() {
    serverInterface().SetWin(coins());
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    showWin();
}

void CollectKessabyFeature::playCollect() {
    if (complete_)
        return;
    complete_ = &addChild(asset("CollectKessabyFeatureCompleteAnimation"));
    complete_->playOnce(this, [this] {
        // Emptied before collectPlayed(), so a later collection can play again; while it is set, a
        // second call does nothing.
        std::exchange(complete_, {})->removeFromParent();
        collectPlayed();
    });
}

void CollectKessabyFeature::empty() {
    // Keeps the maximum, so the next count is still shown against it.
    FeatureFields("0").set(1, maximum()).set(2, 0).writeBack();
    if (record_) {
        record_->currentCollectCount = 0;
        record_->collectWin = 0;
    }
    win_->collect();
    showCounter(0);
}

void CollectKessabyFeature::showCounter(int count) {
    counter_.show(MeterCount{std::min(count, maximum()), maximum()}.text());
}

} // namespace solvenna::engine
