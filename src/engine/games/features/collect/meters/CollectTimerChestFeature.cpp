/*
 * Runs a staged chest from two sources: the server's replies and a clock that ticks locally each
 * second. GOT_SPIN clears the flags of the last spin and calls read(); atSpinEnd() then shows the
 * result through present(), which opens the pop-up when a rise has filled the chest. Payment goes
 * through fillPopup() and empty(), and both empty() and an expired clock move the chest by
 * changeStage(). The pop-up must be filled before empty() runs, since that call replaces the stage
 * and clears the bank.
 */
#include "engine/games/features/collect/meters/CollectTimerChestFeature.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/config/CTextConfig.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "platform/core/Loop.h"
#include "platform/core/Strings.h"
#include "platform/text/MoneyFormatter.h"

#include <array>
#include <cmath>

namespace solvenna::engine {

namespace {

// Each entry holds the target, the clock in seconds and the multiplier: the first stage asks for
// 20 within 7200 seconds, or two hours, and pays the bank once.
constexpr std::array STAGES{
    std::tuple{20, 7200, 1},
    std::tuple{50, 18000, 2},
    std::tuple{100, 36000, 3},
    std::tuple{500, 180000, 4},
};
constexpr int STAGE_COUNT = static_cast<int>(STAGES.size());

constexpr std::string_view DEFAULT_CLOCK_PATTERN = "%h%h %m%m %s%s";
constexpr double OPEN_CLOCK_X = 160;
constexpr Seconds SLIDE_TIME = 0.5s;
constexpr Seconds CLOCK_SHOWN_AT_START = 4s;
constexpr Seconds PHONE_POPUP_DELAY = 2s;

int targetOf(int stage) {
    return std::get<0>(STAGES[stage]);
}
int clockOf(int stage) {
    return std::get<1>(STAGES[stage]);
}
int multiplierOf(int stage) {
    return std::get<2>(STAGES[stage % STAGE_COUNT]);
}

std::string stageLabel(int stage) {
    return concat("stage", stage);
}

// A pattern that lacks the placeholder stays as it is, so a text may leave out a unit.
void replaceFirst(std::string& text, std::string_view placeholder, int value) {
    if (const std::size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), concat(value));
}

} // namespace

CollectTimerChestFeature::CollectTimerChestFeature(const FeatureContext& /*context*/)
    : CoinMeter(FEATURE_CLASS_NAME,
                {.steps = {EMPTY, SOUND, COLLECT_WININGS, RESTORE_STATE, UPDATE_BALANCE, REMOVE_POPUP},
                 .sound = "collect_game",
                 .collectedAnswer = HOLD_FOR_ANIMATION,
                 .readsAtReply = false}) {}

void CollectTimerChestFeature::setUp() {
    clockPattern_ =
        shared().TextConfig->GetTextStrict("game", "time_text").value_or(std::string(DEFAULT_CLOCK_PATTERN));
    increase_ = &art().child<Clip>("mcIncrease");
    increase_->gotoAndStop(1);
    progress_ = &art().child<Clip>("mcProgress");
    clockPanel_ = &art().child<Clip>("mcTime");
    clockText_ = addText("mcTime.txtTime");
    countText_ = addText("txtCount");
    bank_ = &addWinText(art(), "txtBank", IWinText::FULL_TYPE);

    read();
    // Makes the count at load look old, so present() neither plays the increase nor opens the
    // pop-up for it.
    previousCount_ = count_;
    art().gotoAndStop(stageLabel(stage_));
    bank_->set(bankAmount_);
    showClock();
    present();

    // Has to be noted before the panel is moved open, or the closed place would be lost.
    closedX_ = clockPanel_->x();
    if (!shared().isMobile()) {
        clockPanel_->setX(OPEN_CLOCK_X);
        // The pointer handlers are attached only after the opening display, so moving over the
        // chest in the first four seconds does not disturb it.
        callLater(this, CLOCK_SHOWN_AT_START, [this] {
            slideClock(closedX_);
            art().onRollOver(this, [this](auto&) { slideClock(OPEN_CLOCK_X); });
            art().onRollOut(this, [this](auto&) { slideClock(closedX_); });
        });
    }
    // The reading may have started it already: one clock, whatever the time it was given.
    timer_.replace(callEvery(this, 1s, [this] { tick(); }));
}

void CollectTimerChestFeature::read() {
    previousCount_ = count_;
    const FeatureFields fields = FeatureFields::current();
    // A stage outside 0 to 3 would index past the table, so it is forced into range.
    stage_ = std::clamp(fields.integer(0), 0, STAGE_COUNT - 1);
    secondsLeft_ = fields.integer(1);
    // Read ahead of the count, which is capped by it.
    target_ = fields.integer(3);
    count_ = std::min(fields.integer(2), target_);
    bankAmount_ = fields.amount(4);
    // Starts the clock again after it ran out, as soon as a reply brings time; a running one is
    // left alone so that it does not tick twice a second.
    if (!timer_.isActive() && secondsLeft_ > 0)
        timer_ = callEvery(this, 1s, [this] { tick(); });
}

bool CollectTimerChestFeature::takeMessage(const Envelope& msg) {
    if (!msg.is(MessagesVO::GOT_SPIN))
        return CollectMeter::takeMessage(msg);
    signalled_ = false;
    stageChanged_ = false;
    read();
    return true;
}

int CollectTimerChestFeature::atSpinEnd() {
    // signalled_ lets the change be announced once per reply, however often the spin's end is
    // asked about.
    if (count_ != previousCount_ && !std::exchange(signalled_, true))
        signalChange();
    present();
    return holdsWin() ? HOLD_FOR_ANIMATION : 0;
}

void CollectTimerChestFeature::present() {
    const MeterCount counter{count_, target_};
    // Rounds down, so the last frame is kept for the full chest: with 100 frames, 19 of 20 shows
    // frame 95.
    progress_->gotoAndStop(static_cast<int>(counter.share() * progress_->totalFrames()));
    countText_.show(counter.text());
    bank_->update(bankAmount_);
    // Everything below belongs to a rise only. changeStage() relies on this: it sets both counts
    // to 0 and can redraw without setting off a win.
    if (count_ <= previousCount_)
        return;
    increase_->playOnce();
    if (!holdsWin())
        return;
    // The controls are disabled before the pop-up comes, which also covers the two seconds that a
    // phone waits for it.
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    if (shared().isMobile())
        callLater(this, PHONE_POPUP_DELAY, [this] { showWin(); });
    else
        showWin();
}

void CollectTimerChestFeature::fillPopup(Clip& popup) {
    // Uses the stage just filled, not the next: a bank of 250 in stage 1 shows 250 * 2 = 500.
    popupText("txtBank").show(shared().CasinoConfig->Currency +
                              MoneyFormatter::getFull(bankAmount_ * multiplierOf(stage_)));
    // The last stage wraps round to 0 and gets the text without a time. Otherwise the next clock
    // is named in whole hours: after stage 0 it is 18000 / 3600 = 5.
    const int next = (stage_ + 1) % STAGE_COUNT;
    popup.child("mcText0").setVisible(next == 0);
    popup.child("mcText1").setVisible(next > 0);
    if (next > 0)
        popupText("mcText1.txtTime").show(concat(clockOf(next) / 3600));
}

void CollectTimerChestFeature::empty() {
    // A chest that has already moved since the last reply, by payment or by the clock, must not
    // skip a further stage.
    if (stageChanged_)
        return;
    const int next = (stage_ + 1) % STAGE_COUNT;
    art().playTo(stageLabel(next));
    // Comes before the string is written, which takes its values from the new state: leaving stage
    // 0 writes 1, 18000, 0, 50 and 0.
    changeStage(next, clockOf(next));
    // So that whatever reads the string before the next reply sees the chest that it shows.
    FeatureFields("").set(0, stage_).set(1, secondsLeft_).set(2, 0).set(3, target_).set(4, 0).writeBack();
}

void CollectTimerChestFeature::changeStage(int stage, int seconds) {
    stage_ = stage;
    secondsLeft_ = seconds;
    target_ = targetOf(stage);
    count_ = 0;
    previousCount_ = 0;
    bankAmount_ = 0;
    present();
    stageChanged_ = true;
}

void CollectTimerChestFeature::tick() {
    // The reset comes one tick after zero: 1 becomes 0 and is shown, and the next tick gives -1
    // and sends the chest back. The timer is cancelled so that read() can tell that a new one is
    // needed.
    if (--secondsLeft_ < 0) {
        timer_.cancel();
        art().gotoAndStop(stageLabel(0));
        changeStage(0, 0);
        if (!shared().isMobile())
            slideClock(OPEN_CLOCK_X);
    }
    showClock();
}

void CollectTimerChestFeature::showClock() {
    // Negative time is shown as zero. With the default pattern 7384 seconds become 2 hours, 184 /
    // 60 = 3 minutes and 184 % 60 = 4 seconds, so "2h 3m 4s", without leading zeros.
    const int seconds = std::max(secondsLeft_, 0);
    const int hours = seconds / 3600;
    std::string text = clockPattern_;
    replaceFirst(text, "%h%", hours);
    replaceFirst(text, "%m%", (seconds - 3600 * hours) / 60);
    replaceFirst(text, "%s%", (seconds - 3600 * hours) % 60);
    clockText_.show(std::move(text));
}

void CollectTimerChestFeature::slideClock(double x) {
    tween(this, clockPanel_, SLIDE_TIME).x(x);
}

} // namespace solvenna::engine
