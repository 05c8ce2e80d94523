/*
 * Shares out numbered bands between the calling thread and its helpers through one counter under
 * the mutex, so faster threads simply take more. run publishes the work, paints along and waits
 * until every band is accounted for and each participant has reported through finish. The pool
 * holds the state of a single run, so runs must not overlap.
 */
#include "platform/display/render/BandPool.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace solvenna::render {

double threadProcessorTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

BandPool::BandPool(int helpers) : helpers_(std::max(helpers, 0)) {}

BandPool::~BandPool() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

BandPool::Times BandPool::run(int count, const std::function<void(int)>& paint, int helpers) {
    if (threads_.empty())
        for (int i = 0; i < helpers_; ++i)
            threads_.emplace_back([this] { work(); });
    {
        const std::scoped_lock lock(mutex_);
        // Only the address is kept: the function outlives its use because run does not return
        // while a thread is active.
        paint_ = &paint;
        count_ = count;
        next_ = painted_ = 0;
        longest_ = 0;
        error_ = nullptr;
        ++generation_;
        // The caller counts as a participant too; its own finish takes this back.
        ++active_;
    }
    // A helper that is still on its way back to wait takes part too, and one woken for no reason does no harm.
    if (helpers < 0 || helpers >= helpers_)
        wake_.notify_all();
    else
        for (int woken = 0; woken < helpers; ++woken)
            wake_.notify_one();

    std::exception_ptr error;
    double own = 0;
    // An error must not leave run yet, as helpers may still be using the function.
    try {
        own = paintBands();
    } catch (...) {
        error = std::current_exception();
    }
    finish(own, error);

    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return painted_ == count_ && active_ == 0; });
    // A helper that wakes only now finds no work and goes on waiting.
    paint_ = nullptr;
    if (error_)
        std::rethrow_exception(std::exchange(error_, nullptr));
    return {longest_, own};
}

void BandPool::work() {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // The generation lets a helper join each run at most once.
            wake_.wait(lock, [&] { return stopping_ || (generation_ != seen && paint_); });
            if (stopping_)
                return;
            seen = generation_;
            // Counted under the lock that saw the work, so run cannot return in between.
            ++active_;
        }
        std::exception_ptr error;
        double spent = 0;
        try {
            spent = paintBands();
        } catch (...) {
            error = std::current_exception();
        }
        finish(spent, error);
    }
}

double BandPool::paintBands() {
    const double start = threadProcessorTime();
    for (;;) {
        int band = 0;
        {
            const std::scoped_lock lock(mutex_);
            if (next_ == count_)
                break;
            band = next_++;
        }
        try {
            (*paint_)(band);
        } catch (...) {
            // The frame is lost anyway: the bands that nobody has begun count as done.
            const std::scoped_lock lock(mutex_);
            // With 8 bands, 5 handed out and one of those failing, this adds 1 + 8 - 5 = 4; the
            // other four add one each and the total still reaches 8.
            painted_ += 1 + count_ - next_;
            next_ = count_;
            throw;
        }
        const std::scoped_lock lock(mutex_);
        ++painted_;
    }
    return threadProcessorTime() - start;
}

void BandPool::finish(double milliseconds, std::exception_ptr error) {
    {
        const std::scoped_lock lock(mutex_);
        longest_ = std::max(longest_, milliseconds);
        if (error && !error_)
            error_ = error;
        --active_;
    }
    done_.notify_all();
}

} // namespace solvenna::render
