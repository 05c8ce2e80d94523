/*
 * Shows win amounts that count up to a target or down to zero. The base class keeps the amount on
 * show, the target and the step per update; aimAt and aimAtZero set the goal, spreadOver the
 * speed, and advanceBy moves and redraws. SimpleWinText counts in updates, UpdatableWinText by the
 * clock, and AnimatedWinText also plays a clip around its field. A goal must be set before the
 * count is started, because the step is worked out from the distance left.
 */
#include "engine/core/components/WinTexts.h"

#include "engine/basecore/CModuleManager.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/config/CTextConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Strings.h"
#include "platform/movie/Clip.h"
#include "platform/text/MoneyFormatter.h"

#include <cmath>

namespace solvenna::engine {

namespace {

/// Amounts from here on are shown without decimals, so counts to them are too.
constexpr double WHOLE_AMOUNTS = 100;
constexpr double SMALLEST_AMOUNT = 0.01;
/// Frame times that add up to a duration may fall short of it by a rounding error.
constexpr Seconds CLOCK_TOLERANCE = 1us;
constexpr const char* REST_LABEL = "pause";

/// Art without the field is reported, and its amounts then go to a field that nobody sees.
Ref<BitmapTextField> amountFieldOf(Clip& clip) {
    try {
        return make<BitmapTextField>(clip.child<TextField>("winTextFieldContainer.winTextField"));
    } catch (const Error& error) {
        logLine(error.what());
        LobbyDataSender::sendUpError(concat("CWinTextAnimated swf childs bug:\n", error.what()));
        return make<BitmapTextField>(*make<TextField>());
    }
}

std::string winPrefix(std::string configured) {
    // A text from the text configuration wins over the configured prefix; the currency follows in
    // both cases.
    return shared().TextConfig->GetTextStrict("game", "win").value_or(std::move(configured)) +
           shared().CasinoConfig->Currency;
}

} // namespace

IWinText::IWinText(const Ref<BitmapTextField>& field) : field_(field) {
    field_->setText("");
}

// Ends the count and blanks the field but keeps the target, so a later setVisible(true) brings the
// amount back.
void IWinText::setBaseText() {
    shown_ = target_;
    step_ = 0;
    truncFractions = false;
    field_->setText("");
}

void IWinText::set(double value) {
    shown_ = target_ = value;
    step_ = 0;
    redraw();
}

void IWinText::setVisible(bool visible) {
    if (visible) {
        // A step left from a running count is cleared by the next update, as no distance remains.
        shown_ = target_;
        redraw();
    } else {
        setBaseText();
    }
    field_->setVisible(visible);
}

void IWinText::Update() {
    if (step_ != 0)
        advanceBy(step_);
}

bool IWinText::aimAt(double value, bool isAppend) {
    // Appending builds on the target, not on the amount on show: 20 added while the count stands
    // at 30 of 50 aims at 70.
    const double target = isAppend ? target_ + value : value;
    if (target == target_)
        return false;
    target_ = target;
    truncFractions = target_ >= WHOLE_AMOUNTS;
    return true;
}

void IWinText::aimAtZero() {
    // Must come before the exchange, which sets the target to 0. The count down starts from the
    // full old target, even if the count up had not reached it.
    truncFractions = target_ >= WHOLE_AMOUNTS;
    shown_ = std::exchange(target_, 0);
}

void IWinText::spreadOver(double frames) {
    // From 30 to 70 over 20 frames gives 2 a frame. The minimum of one frame prevents a division
    // by zero.
    step_ = (target_ - shown_) / std::max(frames, 1.0);
}

void IWinText::advanceBy(double step) {
    constexpr double ROUNDING = 1e-9;
    // The last step lands exactly on the target: to 10 by 4 goes 4, 8, 10. The small margin keeps
    // rounding errors from leaving a tiny extra step.
    if (std::abs(target_ - shown_) > std::abs(step) * (1 + ROUNDING)) {
        shown_ += step;
    } else {
        shown_ = target_;
        step_ = 0;
        truncFractions = false;
    }
    redraw();
}

PlainWinText::PlainWinText(const Ref<BitmapTextField>& field, ViewType viewType, bool showZeroWin)
    : IWinText(field),
      viewType_(viewType),
      currency_(viewType == SUPER_SHORT_TYPE || shared().isMobile() ? "" : shared().CasinoConfig->Currency),
      showZeroWin_(showZeroWin) {}

void PlainWinText::show(bool withoutFractions) {
    if (shown_ == 0 && !showZeroWin_)
        return field().setText("");
    const auto format = viewType_ == FULL_TYPE    ? MoneyFormatter::getFull
                        : viewType_ == SHORT_TYPE ? MoneyFormatter::getShort
                                                  : MoneyFormatter::getSuperShort;
    // A zero that is shown gets no currency.
    field().setText((shown_ > 0 ? currency_ : "") + format(shown_, withoutFractions));
}

void SimpleWinText::update(double value, bool isAppend) {
    if (aimAt(value, isAppend))
        spreadOver(frames_);
}

void SimpleWinText::collect() {
    aimAtZero();
    spreadOver(frames_);
}

void UpdatableWinText::update(double value, bool isAppend) {
    // The result is ignored, so the clock restarts even for an unchanged target, whereas
    // SimpleWinText leaves its count alone.
    aimAt(value, isAppend);
    startCount();
}

void UpdatableWinText::collect() {
    aimAtZero();
    startCount();
}

void UpdatableWinText::startCount() {
    // A pause that ran on would use up this count's time and then wipe its amount.
    if (std::exchange(pause_, 0s) > 0s)
        shown_ = 0;
    // A duration of zero still leaves enough time for one update, which then lands on the target.
    timeLeft_ = std::max(duration_, CLOCK_TOLERANCE);
    lastStep_ = now();
}

// The full amount stays on show during the pause and drops to 0 at its end, without a count.
void UpdatableWinText::collectWithPause(Seconds pauseTime) {
    aimAtZero();
    timeLeft_ = 0s;
    pause_ = pauseTime;
    lastStep_ = now();
}

void UpdatableWinText::Update() {
    if (timeLeft_ <= 0s && pause_ <= 0s)
        return;
    const Seconds elapsed = now() - std::exchange(lastStep_, now());

    if (pause_ > 0s) {
        pause_ -= elapsed;
        if (pause_ <= CLOCK_TOLERANCE) {
            pause_ = 0s;
            shown_ = 0;
        }
        return redraw();
    }
    const bool isLast = timeLeft_ - elapsed <= CLOCK_TOLERANCE;
    // Taking a share of what is left keeps the speed even: with 100 to go in 1 s, a 0.25 s frame
    // adds 25, and the next adds 0.25/0.75 of 75, again 25.
    const double share = isLast ? 1 : elapsed / timeLeft_;
    timeLeft_ = isLast ? 0s : timeLeft_ - elapsed;
    advanceBy((target_ - shown_) * share);
}

AnimatedWinText::AnimatedWinText(Clip& clip, std::string configuredPrefix)
    : IWinText(amountFieldOf(clip)),
      clip_(clip),
      prefix_(winPrefix(std::move(configuredPrefix))),
      steps_(std::ceil(shared().CasinoConfig->TimeTick * CModuleManager::fps())) {
    clip.stop();
    clip.setInputEnabled(false);
}

void AnimatedWinText::set(double value) {
    clip_->gotoAndStop(clip_->frameOf(REST_LABEL));
    IWinText::set(value);
}

void AnimatedWinText::update(double value, bool isAppend) {
    if (value == 0 || !aimAt(value, isAppend))
        return;
    spreadOver(steps_);
    // A clip that has left its first frame is not started again; only the amount gets a new
    // target.
    if (clip_->currentFrame() == 1) {
        clip_->play();
        watchFrames();
    }
}

void AnimatedWinText::collect() {
    if (target_ == 0)
        return;
    aimAtZero();
    spreadOver(steps_);
    clip_->gotoAndPlay(clip_->frameOf(REST_LABEL));
    watchFrames();
}

void AnimatedWinText::watchFrames() {
    // Replacing the watch drops an earlier one, so one at most is active. It ends at the resting
    // frame or at the last one, from where the clip returns to frame 1, ready for the next update
    // to play it.
    frameWatch_.replace(onFrameStart(this, [this] {
        if (clip_->currentFrameLabel() == REST_LABEL)
            clip_->stop();
        else if (clip_->isOnLastFrame())
            clip_->gotoAndStop(1);
        else
            return;
        frameWatch_.cancel();
    }));
}

void AnimatedWinText::setVisible(bool visible) {
    // The base version is named so that the amount is completed without moving the clip, as this
    // class's own set would.
    IWinText::set(target_);
    clip_->setVisible(visible);
}

void AnimatedWinText::Update() {
    // The clip hides only once the count is over, it rests at the label, and the amount is below a
    // cent or the text is empty.
    if (step_ != 0)
        advanceBy(step_);
    else if (clip_->currentFrameLabel() == REST_LABEL && (shown_ < SMALLEST_AMOUNT || field().text().empty()))
        clip_->setVisible(false);
}

void AnimatedWinText::redraw() {
    field().setText(prefix_ + MoneyFormatter::getFull(shown_, truncFractions));
}

} // namespace solvenna::engine
