/*
 * Drives the frames: runFrame() moves the clock, then runs the input handlers, the posted
 * callbacks, the completions, the due timers and the remaining phases, in that order. Handlers
 * called by run() go through runEvent(), which traps their exceptions and then frees what they let
 * go. The depth counted in trap() ties this together: an event inside another frees nothing, and
 * no frame can start inside one. Times given to timers are counted from the current frame's time,
 * not from the moment of the call.
 */
#include "platform/core/Loop.h"

#include "platform/core/Runtime.h"
#include "platform/core/TimerQueue.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace solvenna {

namespace {

constexpr double MIN_FRAME_RATE = 1;
constexpr double MAX_FRAME_RATE = 1000;
/// What a frame spends freeing the leaves of what went away before: a closed game leaves over a thousand, which would
/// cost the frame that closed it a millisecond or more.
constexpr std::chrono::microseconds FREEING_TIME{300};

// Counts only the time this thread has run on a processor, so waiting between frames adds nothing.
double threadProcessorMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Delays come from configuration files too; one that is negative or no number means "as soon as possible".
Seconds usable(Seconds delay) {
    // A comparison with NaN is false, so this one test turns it into 0 along with the negatives.
    return delay > 0s ? delay : 0s;
}

} // namespace

Loop::Loop()
    : posted_(std::make_unique<Signal<>>()),
      timers_(std::make_unique<TimerQueue>()),
      lastFrameEndMs_(threadProcessorMs()) {}

// Defined here because destroying the timers needs the complete TimerQueue, which the header only
// declares.
Loop::~Loop() = default;

void Loop::setFrameRate(double framesPerSecond) {
    // NaN would pass through the clamp, so it leaves the earlier rate in place. A rate of 0
    // becomes 1.
    if (!std::isnan(framesPerSecond))
        frameRate_ = std::clamp(framesPerSecond, MIN_FRAME_RATE, MAX_FRAME_RATE);
}

Connection Loop::on(Phase phase, Owner owner, Callback callback, int priority) {
    return phases_[static_cast<std::size_t>(phase)].connect(owner, std::move(callback), priority);
}

Connection Loop::post(Owner owner, Callback callback) {
    return posted_->connect(owner, std::move(callback));
}

Connection Loop::after(Owner owner, Seconds delay, Callback callback) {
    return timers_->add(owner, now_ + usable(delay), std::nullopt, std::move(callback));
}

Connection Loop::every(Owner owner, Seconds interval, Callback callback) {
    return timers_->add(owner, now_ + usable(interval), usable(interval), std::move(callback));
}

void Loop::runFrame(Seconds now) {
    // Thrown before the clock or any phase has changed. If a handler made the call, its own trap
    // reports the error.
    if (eventDepth_ > 0)
        throw Error("a frame cannot run inside an event");
    notify(frameBegun);
    Object::freeUnownedLeavingLeaves();
    Object::freeSetAside(FREEING_TIME);
    // The exchange yields the earlier time while storing the new one: a frame at 2.5 s after one
    // at 2 s lasts 0.5 s.
    frameTime_ = now - std::exchange(now_, now);
    ++frameNumber_;

    run(Phase::Input);
    // The signal is swapped out before it runs, so a callback posted by one of these waits for the
    // next frame instead of extending this loop. One posted by an input handler still runs now.
    // Each runs once, since the old signal is destroyed afterwards.
    if (posted_->hasListeners())
        run(*std::exchange(posted_, std::make_unique<Signal<>>()));
    run(Phase::Completions);
    timers_->runDue(*this);
    for (const Phase phase : {Phase::Clips, Phase::FrameStart, Phase::Tweens, Phase::FrameEnd, Phase::Draw})
        run(phase);
    // Frees what was let go outside a handler too, such as by the captures of the posted callbacks
    // when their signal was destroyed.
    Object::freeUnownedLeavingLeaves();
    notify(frameEnded);
    lastFrameEndMs_ = threadProcessorMs();
}

double Loop::logicSoFarMs() const {
    return threadProcessorMs() - lastFrameEndMs_;
}

void Loop::run(Phase phase) {
    run(phases_[static_cast<std::size_t>(phase)]);
}

void Loop::run(const Signal<>& handlers) {
    handlers.forEach([this](const Callback& handler) { runEvent(handler); });
}

void Loop::notify(const Signal<>& listeners) {
    listeners.forEach([this](const Callback& listener) { trap(listener); });
}

void Loop::runEvent(const Callback& event) {
    trap(event);
    // trap() has restored the depth by now, so 0 means that no outer event is running that could
    // still use what was let go.
    if (eventDepth_ == 0)
        Object::freeUnownedLeavingLeaves();
}

bool Loop::trap(const Callback& code) {
    bool succeeded = true;
    ++eventDepth_;
    try {
        code();
    } catch (const std::exception& error) {
        succeeded = false;
        // The depth is still raised here, so listeners to the error count as nested and free
        // nothing.
        report(error.what());
    }
    --eventDepth_;
    return succeeded;
}

void Loop::report(const std::string& error) {
    logLine(errorLead_ + error);
    // An error in a listener of errors is logged, but not announced in its turn.
    if (std::exchange(reporting_, true))
        return;
    // A listener that throws comes back into report() through this trap, finds reporting_ set and
    // stops after the log line.
    errorTrapped.forEach([&](const auto& listener) { trap([&] { listener(error); }); });
    reporting_ = false;
}

Seconds now() {
    return runtime().loop().now();
}

Connection callLater(Owner owner, Seconds delay, Callback callback) {
    return runtime().loop().after(owner, delay, std::move(callback));
}

Connection callEvery(Owner owner, Seconds interval, Callback callback) {
    return runtime().loop().every(owner, interval, std::move(callback));
}

Connection callNextFrame(Owner owner, Callback callback) {
    return runtime().loop().post(owner, std::move(callback));
}

Connection onFrameStart(Owner owner, Callback callback, int priority) {
    return runtime().loop().on(Phase::FrameStart, owner, std::move(callback), priority);
}

Connection onFrameEnd(Owner owner, Callback callback, int priority) {
    return runtime().loop().on(Phase::FrameEnd, owner, std::move(callback), priority);
}

} // namespace solvenna
