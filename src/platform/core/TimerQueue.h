// The loop's timers, ordered by the time they are due.
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Time.h"

#include <cstdint>
#include <map>
#include <optional>

namespace solvenna {

class Loop;

class TimerQueue {
public:
    TimerQueue() = default;
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;
    ~TimerQueue();

    Connection add(Owner owner, Seconds due, std::optional<Seconds> interval, Callback callback);

    /// Runs the timers that are due, each as an event. Those set meanwhile wait for the next frame.
    void runDue(Loop& loop);

private:
    class Timer;
    /// The due time, then the order of setting.
    using Key = std::pair<Seconds, std::uint64_t>;

    void schedule(Timer& timer, Seconds due);
    void fire(Timer& timer, Seconds now);

    std::map<Key, Ref<Timer>> timers_;
    std::uint64_t scheduled_ = 0;
};

} // namespace solvenna
