// The one thread's schedule: the phases of a frame, the timers, and the trap and the freeing around every event.
// A back end supplies the time and calls runFrame(). Game code uses the functions at the end of this file.
#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Time.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace solvenna {

class TimerQueue;

/// The phases of a frame, in their order. Timers run between Completions and Clips.
enum class Phase { Input, Completions, Clips, FrameStart, Tweens, FrameEnd, Draw };

class Loop {
public:
    static constexpr double DEFAULT_FRAME_RATE = 30;
    static constexpr std::string_view DEFAULT_ERROR_LEAD = "error: ";

    Loop();
    ~Loop();

    /// The time of the current frame, counted from the runtime's start.
    Seconds now() const { return now_; }
    /// The time between the previous frame and this one.
    Seconds frameTime() const { return frameTime_; }
    /// The number of frames begun so far.
    std::int64_t frameNumber() const { return frameNumber_; }

    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond);

    /// Calls back in that phase of every frame; a higher priority runs earlier.
    Connection on(Phase phase, Owner owner, Callback callback, int priority = 0);
    /// Calls back once, among the completions of the next frame.
    Connection post(Owner owner, Callback callback);
    /// Calls back once, in the first later frame by which the delay has passed.
    Connection after(Owner owner, Seconds delay, Callback callback);
    /// Calls back again and again, but at most once a frame.
    Connection every(Owner owner, Seconds interval, Callback callback);

    void runFrame(Seconds now);

    /// The processor time that this thread has spent since the last frame ended, in milliseconds: the logic of this
    /// frame so far, with what the player did before it. Work that can wait does less in a frame that has done much.
    double logicSoFarMs() const;

    /// Runs one event: traps its error and, unless it lies inside another event, frees what it let go.
    void runEvent(const Callback& event);
    /// Runs code and reports its error instead of passing it on; false if there was one. Frees nothing.
    bool trap(const Callback& code);

    /// The text of each trapped error, after it has been logged.
    Signal<const std::string&> errorTrapped;
    /// How the log line of a trapped error begins, so that an application that names its errors writes one line each.
    void setErrorLead(std::string lead) { errorLead_ = std::move(lead); }
    /// Called first and last in each frame, around all of its work, the freeing of what went away before included: to
    /// measure a whole frame. A listener's error is trapped, and these free nothing themselves.
    Signal<> frameBegun;
    Signal<> frameEnded;

private:
    static constexpr std::size_t PHASE_COUNT = static_cast<std::size_t>(Phase::Draw) + 1;

    void run(Phase phase);
    void run(const Signal<>& handlers);
    void notify(const Signal<>& listeners);
    void report(const std::string& error);

    std::array<Signal<>, PHASE_COUNT> phases_;
    std::unique_ptr<Signal<>> posted_;
    std::unique_ptr<TimerQueue> timers_;
    Seconds now_{};
    Seconds frameTime_{};
    std::int64_t frameNumber_ = 0;
    double lastFrameEndMs_ = 0;
    double frameRate_ = DEFAULT_FRAME_RATE;
    int eventDepth_ = 0;
    bool reporting_ = false;
    std::string errorLead_{DEFAULT_ERROR_LEAD};
};

/// The loop's clock.
Seconds now();

/// Plain timers: stopping all tweens leaves them running.
Connection callLater(Owner owner, Seconds delay, Callback callback);
Connection callEvery(Owner owner, Seconds interval, Callback callback);
Connection callNextFrame(Owner owner, Callback callback);

/// Calls back in every frame, after the clips have advanced.
Connection onFrameStart(Owner owner, Callback callback, int priority = 0);
/// Calls back in every frame, after the tweens and before drawing.
Connection onFrameEnd(Owner owner, Callback callback, int priority = 0);

} // namespace solvenna
