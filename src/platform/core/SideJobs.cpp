#include "platform/core/SideJobs.h"

#include "platform/core/Runtime.h"

#include <chrono>

namespace solvenna {

namespace {

/// What this thread has waited, by the clock, for jobs that the side thread had in hand as it came to take them.
thread_local double waitedOnThisThread = 0;

/// The side thread's token, on that thread; on any other, one that is never asked.
thread_local std::stop_token stopOfThisThread;

} // namespace

void SideJobs::Job::runUnlessClaimed() {
    if (!claim())
        return;
    std::exception_ptr error;
    try {
        work();
    } catch (...) {
        error = std::current_exception();
    }
    {
        const std::scoped_lock lock(mutex_);
        error_ = error;
        stage_ = Stage::Done;
    }
    done_.notify_all();
}

void SideJobs::Job::finish() {
    runUnlessClaimed();
    std::unique_lock lock(mutex_);
    if (stage_ == Stage::Done)
        return;
    const auto start = std::chrono::steady_clock::now();
    done_.wait(lock, [this] { return stage_ == Stage::Done; });
    waitedOnThisThread += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double SideJobs::waitedMsOnThisThread() {
    return waitedOnThisThread;
}

std::stop_token SideJobs::stopToken() {
    return stopOfThisThread;
}

void SideJobs::Job::rethrow() const {
    if (error_)
        std::rethrow_exception(error_);
}

bool SideJobs::Job::claim() {
    const std::scoped_lock lock(mutex_);
    if (stage_ != Stage::Waiting)
        return false;
    stage_ = Stage::Running;
    return true;
}

SideJobs& SideJobs::ofRuntime() {
    return runtime().state<SideJobs>();
}

void SideJobs::hand(const std::shared_ptr<Job>& job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.emplace_back(job);
        if (!thread_.joinable())
            thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
    }
    arrived_.notify_one();
}

void SideJobs::serve(const std::stop_token& stop) {
    stopOfThisThread = stop;
    while (true) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            // Asked to stop, the thread ends even with jobs waiting: they are left to their takers.
            if (!arrived_.wait(lock, stop, [this] { return !jobs_.empty(); }) || stop.stop_requested())
                return;
            job = jobs_.front().lock();
            jobs_.pop_front();
        }
        // A job that its taker has let go of is nobody's any more.
        if (job)
            job->runUnlessClaimed();
    }
}

} // namespace solvenna
