/*
 * Queues what callers hand over and destroys it on one thread, started at the first request.
 * Callers change the shared state under `mutex_` and signal `wake_`; the loop in work() empties
 * the queue, then gives back memory if asked, and signals `done_` when it runs dry. Destruction
 * and trimming run with the mutex released, so callers are not held up by them.
 */
#include "platform/display/render/Disposer.h"

#include <malloc.h>

namespace solvenna::render {

Disposer::~Disposer() {
    {
        // Stopping counts as hurry, so the thread works off the queue and any giving back owed
        // without rests before it returns.
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
    waiting_.clear();
}

void Disposer::hand(std::vector<std::shared_ptr<void>> things) {
    {
        const Clock::time_point now = Clock::now();
        const std::scoped_lock lock(mutex_);
        for (std::shared_ptr<void>& thing : things)
            waiting_.push_back({std::move(thing), now});
        startLocked();
    }
    wake_.notify_one();
}

// Needs `mutex_` held, or two callers could both find no thread and start one each.
void Disposer::startLocked() {
    if (!thread_.joinable())
        thread_ = std::thread([this] { work(); });
}

void Disposer::giveBackFreeMemory() {
    {
        const std::scoped_lock lock(mutex_);
        givingBackWanted_ = true;
        startLocked();
    }
    wake_.notify_one();
}

void Disposer::waitUntilDone() {
    std::unique_lock lock(mutex_);
    // A count, not a flag, as several callers may wait at once and the first to leave must not
    // slow the rest.
    ++hurried_;
    wake_.notify_one();
    done_.wait(lock, [this] { return doneLocked(); });
    --hurried_;
}

void Disposer::work() {
    std::unique_lock lock(mutex_);
    Clock::time_point sliceStart = Clock::now();
    for (;;) {
        if (waiting_.empty()) {
            const Clock::time_point givingBackAt = givenBackAt_ + LEAST_TIME_BETWEEN_GIVING_BACK;
            if (givingBackWanted_ && (hurriedLocked() || Clock::now() >= givingBackAt)) {
                // Asked for again meanwhile, it is owed again.
                givingBackWanted_ = false;
                // Keeps doneLocked() false while the mutex is open, or a waiting caller could
                // return in the middle of the work.
                destroying_ = true;
                lock.unlock();
                malloc_trim(0);
                lock.lock();
                destroying_ = false;
                givenBackAt_ = Clock::now();
                continue;
            }
            done_.notify_all();
            if (stopping_)
                return;
            // A caller in a hurry wakes it only for the giving back that is owed: with nothing owed it is done.
            if (givingBackWanted_)
                wake_.wait_until(lock, givingBackAt, [this] { return hurriedLocked() || !waiting_.empty(); });
            else
                wake_.wait(lock, [this] { return stopping_ || givingBackWanted_ || !waiting_.empty(); });
            // Time asleep is not time spent destroying; counted in, it would bring on a rest at
            // once.
            sliceStart = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        // With 600 µs destroyed and the first thing waiting for 20 ms it rests; had that waited
        // 1000 ms, it would go on.
        if (restsBefore(now - sliceStart, now - waiting_.front().since, hurriedLocked())) {
            wake_.wait_for(lock, REST, [this] { return hurriedLocked(); });
            sliceStart = Clock::now();
            continue;
        }
        std::shared_ptr<void> thing = std::move(waiting_.front().thing);
        waiting_.pop_front();
        destroying_ = true;
        lock.unlock();
        // Outside the lock, as a destructor may be slow or hand over something itself, which would
        // deadlock.
        thing.reset();
        lock.lock();
        destroying_ = false;
    }
}

} // namespace solvenna::render
