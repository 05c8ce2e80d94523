/*
 * Holds two counts and lets the bee close the gap between them. GOT_SPIN runs read(), which moves
 * the old count to dataPrevious_ and puts the server's new one in dataCurrent_. At the spin's end
 * atSpinEnd() either opens the pop-up for a full table or has checkForSymbol() plan the flights.
 * startBeeMoving() and land() then take turns until the targets run out or dataPrevious_ has
 * caught up, and leave() starts a pending bonus. The reply must be read before the spin's end,
 * because the gap decides whether the bee flies at all.
 */
#include "engine/games/features/collect/meters/CollectPastrovelFeature.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/CSlotSymbolsUtils.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

namespace {

constexpr int ROWS = 3;
constexpr std::string_view BAR = "red_move.mask_to_red";
/// Without the bar, which then stays as it is, the table still counts.
constexpr std::string_view OPTIONAL_ART[] = {BAR};
constexpr OptionalArt ART{OPTIONAL_ART};
constexpr Seconds DESKTOP_FLIGHT = 1s;
constexpr Seconds LEAVE_TIME = 1s;
constexpr Seconds HIDE_TIME = 0.05s;
/// The bonus game during which the table is out of sight.
constexpr std::string_view HIDING_BONUS_ID = "3";

// An id of 2 or more counts as a pending bonus; 0 and 1 do not.
bool isBonusPending() {
    return toInt(toNumber(slotServer().GetBonusId())) > 1;
}

} // namespace

CollectPastrovelFeature::CollectPastrovelFeature(const FeatureContext& /*context*/)
    : CoinMeter(FEATURE_CLASS_NAME,
                {.steps = {ANIMATION, SOUND, UPDATE_BALANCE, EMPTY, COLLECT_WININGS, RESTORE_STATE, REMOVE_POPUP},
                 .sound = "wildReelCoins",
                 .readsAtReply = false}) {}

void CollectPastrovelFeature::setUp() {
    art().setInputEnabled(false);
    count_ = addText("green_table.txt_in._txt");
    prize_ = &addWinText(art(), "violette_table.txt_in._txt", IWinText::SHORT_TYPE);
    landing_ = &art().child("beeLandingPosition");
    flash_ = &art().child<Clip>("flash_anim");
    flash_->gotoAndStop(1);
    collectAnimation_ = &art().child<Clip>("collectFeatureWinAnimation");
    collectAnimation_->gotoAndStop(1);
    if (DisplayObject* bar = ART.find(art(), BAR)) {
        bar_ = bar;
    } else {
        logLine(concat("[ERROR] ", FEATURE_CLASS_NAME, " has no ", BAR));
        // With an empty container here, show() and empty() can move bar_ without a null check.
        bar_ = make<Container>();
    }
    bee_ = &asset("BeeAnimation");
    coin_ = &bee_->child<Clip>("coin_anim");
    coin_->gotoAndStop(1);

    read();
    // Equal counts leave nothing to fly for, so a count that was there at load brings no bee. For
    // the same reason the prize is set outright and show() is told not to count it up.
    dataPrevious_ = dataCurrent_;
    prize_->set(prizeOfFuture_);
    show(dataCurrent_, false);
}

void CollectPastrovelFeature::read() {
    // Has to come before dataCurrent_ is overwritten; the gap between the two is what the bee
    // counts up.
    dataPrevious_ = dataCurrent_;
    const FeatureFields fields = FeatureFields::current();
    dataCurrent_ = fields.integer(0);
    dataAll_ = fields.integer(1);
    prizeOfFuture_ = fields.amount(2);
}

bool CollectPastrovelFeature::takeMessage(const Envelope& msg) {
    if (msg.isAnyOf(HIDE_ANIMATION, MessagesVO::START_BONUS)) {
        // The bee goes for either message, but the table itself disappears only for the one bonus
        // id; END_BONUS brings it back.
        if (serverInterface().GetBonusId() == HIDING_BONUS_ID)
            art().setVisible(false);
        hideBee();
    } else if (msg.isAnyOf(MessagesVO::START_FREE_ROTAION, MessagesVO::START_SLOTS, SlotReelsMessages::HIDE_SLOTS)) {
        hideBee();
    } else if (msg.is(MessagesVO::END_BONUS)) {
        art().setVisible(true);
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        read();
    } else {
        return false;
    }
    return true;
}

void CollectPastrovelFeature::show(int shown, bool countPrize) {
    // The count shown is capped at the maximum, so "12 of 10" reads as 10 of 10 and the bar cannot
    // run past its right end.
    const MeterCount counter{std::min(shown, dataAll_), dataAll_};
    count_.show(counter.text());
    if (countPrize)
        prize_->update(prizeOfFuture_);
    // The bar slides between -72.7 and -2: a share of 0.5 puts it at -72.7 + 70.7 * 0.5 = -37.35.
    bar_->setX(LEFT_MAX_VALUE + (RIGHT_MAX_VALUE - LEFT_MAX_VALUE) * counter.share());
    signalChange();
}

int CollectPastrovelFeature::atSpinEnd() {
    if (shared().IsFreeRotating)
        return 0;
    // Tested before the symbols, so the spin that fills the table goes straight to the pop-up
    // without a flight.
    if (holdsWin()) {
        startWin();
        return HOLD_FOR_PLAYER;
    }
    // checkForSymbol() stands first because it also launches the bee, bonus or not. Play is held
    // only when a bonus waits, as leave() sends its start once the bee has gone.
    return checkForSymbol() && isBonusPending() ? HOLD_FOR_PLAYER : 0;
}

bool CollectPastrovelFeature::checkForSymbol() {
    const std::vector<int>& wheel = serverInterface().GetWheel();
    std::vector<int> found;
    for (int position = 0; position < countOf(wheel); ++position)
        if (wheel[position] == COLLECT_SYMBOL)
            found.push_back(position);
    if (found.empty())
        return false;
    // Auto spins skip the flight: the server's count appears at once and nothing is held.
    if (shared().IsAutoStart) {
        show(dataCurrent_);
        return false;
    }
    // A second ask after the bee has counted up to the server finds nothing to count: a new flight would count past
    // it, and would start a pending bonus once more.
    if (dataPrevious_ >= dataCurrent_)
        return false;
    positionArray_.clear();
    // Cells are numbered reel by reel, three to a reel: position 7 is reel 7 / 3 = 2 and row 7 % 3
    // + 1 = 2.
    for (const int position : found) {
        // The cell of the row, on the phone too, whose reels hold a spare cell above the window.
        const std::optional<Point> cell = CSlotSymbolsUtils::getSymbolAbsoluteCoordinate(
            position / ROWS, position % ROWS + 1, TARGET_POS_OFFSET_X, TARGET_POS_OFFSET_Y);
        if (cell)
            positionArray_.push_back(shared().isMobile() ? globalToLocal(*cell) : *cell);
    }
    counterOfSymbols_ = countOf(positionArray_);
    if (positionArray_.empty())
        return false;
    addChild(bee_);
    bee_->setPosition(BEE_START_POS);
    startBeeMoving();
    return true;
}

void CollectPastrovelFeature::startBeeMoving() {
    const Seconds flight = shared().isMobile() ? 0s : DESKTOP_FLIGHT;
    const Point target = positionArray_.front();
    positionArray_.pop_front();
    bee_->setAlpha(1);
    playSound("beeFlight");
    // A flight has three legs: out to the symbol, the coin clip there, and back to the landing
    // place. beeMove_ holds the tween of the moment, so one cancel stops whichever leg is moving.
    beeMove_.replace(tween(this, bee_, flight).position(target).then([this, flight] {
        coin_->playOnce(this, [this, flight] {
            beeMove_.replace(tween(this, bee_, flight).position(landing_->position()).then([this] { land(); }));
        });
    }));
}

void CollectPastrovelFeature::land() {
    coin_->gotoAndStop(1);
    ++dataPrevious_;
    show(dataPrevious_);
    // More symbols than steps must not overshoot the server: from 4 to 6 with three symbols, the
    // second landing reaches 6 and the third target is dropped.
    if (dataPrevious_ == dataCurrent_)
        positionArray_.clear();
    flash_->playOnce();
    if (!positionArray_.empty())
        startBeeMoving();
    else
        leave();
}

void CollectPastrovelFeature::leave() {
    // The bonus starts from the end of this tween, so cancelling beeMove_ also cancels the start.
    beeMove_.replace(tween(this, bee_, LEAVE_TIME).position({}).alpha(0).then([this] {
        if (isBonusPending() && !holdsWin())
            SendMessageExclude(SlotControllerMessages::START_BONUS);
    }));
}

void CollectPastrovelFeature::hideBee() {
    // The tween, the remaining targets and the coin's callback all have to go, since each could
    // send the bee on another leg. The count then jumps to the server's, as no landing will
    // complete it.
    beeMove_.cancel();
    positionArray_.clear();
    coin_->cancelCallbacks(this);
    tween(this, bee_, HIDE_TIME).alpha(0);
    coin_->gotoAndStop(1);
    show(dataCurrent_);
}

void CollectPastrovelFeature::startWin() {
    show(dataCurrent_);
    // Taken before showWin(), so that startPlay() is called only when the flag was set ahead of
    // this call.
    const bool shownBefore = _isWinPopup;
    showWin();
    if (shownBefore)
        _popup->startPlay();
}

void CollectPastrovelFeature::playCollect() {
    collectAnimation_->playOnce();
    // Called straight away; the steps of the collect do not wait for the clip to end.
    collectPlayed();
}

void CollectPastrovelFeature::empty() {
    // The maximum is kept while count and prize go back to zero. Both counts are cleared below, so
    // checkForSymbol() sees no gap until a reply raises the count again.
    FeatureFields("0").set(1, dataAll_).set(2, 0).writeBack();
    dataCurrent_ = 0;
    dataPrevious_ = 0;
    prizeOfFuture_ = 0;
    count_.show(MeterCount{0, dataAll_}.text());
    prize_->collect();
    bar_->setX(LEFT_MAX_VALUE);
    signalChange();
}

} // namespace solvenna::engine
