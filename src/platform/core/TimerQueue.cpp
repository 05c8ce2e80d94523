/*
 * Keeps timers in a map sorted by due time and fires those that are due. The loop calls runDue,
 * which gathers the due timers and runs each as an event, and fire schedules a timer again or
 * cancels it before calling back. Each timer remembers its map key, so cancelling it takes it out
 * of the queue.
 */
#include "platform/core/TimerQueue.h"

#include "platform/core/Loop.h"

#include <vector>

namespace solvenna {

namespace {

/// Thirty thirtieths of a second must count as one second, however they were rounded.
constexpr Seconds CLOCK_TOLERANCE = 1us;

} // namespace

class TimerQueue::Timer final : public Registration {
public:
    Timer(Owner owner, TimerQueue& queue, std::optional<Seconds> repeat, Callback function)
        : Registration(owner), interval(repeat), callback(std::move(function)), queue_(queue) {}

    Key key;
    std::optional<Seconds> interval;
    Callback callback;

private:
    void onCancel() override { queue_.timers_.erase(key); }

    TimerQueue& queue_;
};

TimerQueue::~TimerQueue() {
    // Cancelling erases the entry through onCancel, so the first one is looked up anew each time.
    while (!timers_.empty())
        timers_.begin()->second->cancel();
}

Connection TimerQueue::add(Owner owner, Seconds due, std::optional<Seconds> interval, Callback callback) {
    const auto timer = make<Timer>(owner, *this, interval, std::move(callback));
    if (timer->isActive())
        schedule(*timer, due);
    return *timer;
}

void TimerQueue::schedule(Timer& timer, Seconds due) {
    timer.key = {due, scheduled_++};
    timers_.emplace(timer.key, timer);
}

void TimerQueue::runDue(Loop& loop) {
    // Gathered first, because callbacks may add, move or cancel timers while the list is run.
    std::vector<Ref<Timer>> due;
    for (auto next = timers_.begin(); next != timers_.end() && next->first.first <= loop.now() + CLOCK_TOLERANCE;
         ++next)
        due.push_back(next->second);

    for (const auto& timer : due)
        if (timer->isActive())
            loop.runEvent([&] { fire(*timer, loop.now()); });
}

void TimerQueue::fire(Timer& timer, Seconds now) {
    if (timer.interval) {
        // Erased before schedule overwrites the key. Due at 5 with an interval of 1, a timer fired
        // at 5.2 is next due at 6, and one fired at 7.5 at 8.5.
        timers_.erase(timer.key);
        // Keeps its beat, but does not make up for the beats that a stall has cost.
        const Seconds onBeat = timer.key.first + *timer.interval;
        schedule(timer, onBeat > now ? onBeat : now + *timer.interval);
    } else {
        timer.cancel();
    }
    timer.callback();
}

} // namespace solvenna
