// Work that needs nothing of the loop nor of any object, such as parsing the text of a file that has come, done on a
// thread beside the loop. The frame that needs the result takes it; a later frame finds it done, and the loop's thread
// spends nothing on it. What the loop sees does not hang on the thread: the result is taken when the loop chooses, and
// a job that the thread has not begun by then is done at once by the one who takes it. The taker's handle is the job's
// only owner: a job let go of before the thread comes to it is never done, and holds up none of the jobs behind it.
//
//     const auto parsing = SideJobs::ofRuntime().start<Value>([bytes] { return Value::parse(bytes); });
//     ...
//     const Value document = parsing->take();
#pragma once

#include "platform/core/Error.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

namespace solvenna {

class SideJobs {
public:
    /// One piece of work. Whoever claims it first, the thread or the taker, does it.
    class Job {
    public:
        virtual ~Job() = default;
        /// Does the work unless someone has claimed it already.
        void runUnlessClaimed();

    protected:
        /// Waits for the work to be done, doing it here if nobody has begun it.
        void finish();
        /// Throws what the work threw.
        void rethrow() const;

    private:
        virtual void work() = 0;

        enum class Stage { Waiting, Running, Done };

        bool claim();

        std::mutex mutex_;
        std::condition_variable done_;
        Stage stage_ = Stage::Waiting;
        std::exception_ptr error_;
    };

    template <class Result>
    class Task final : public Job {
    public:
        explicit Task(std::function<Result()> work) : work_(std::move(work)) {}

        /// The result, or what the work threw. The result is taken once; taking it again throws.
        Result take() {
            finish();
            rethrow();
            if (!result_)
                throw Error("the result of a job beside the loop has been taken already");
            return *std::exchange(result_, std::nullopt);
        }

    private:
        /// What the work holds, such as a copy of a file, goes with it, whether it returns or throws.
        void work() override { result_.emplace(std::exchange(work_, nullptr)()); }

        std::function<Result()> work_;
        std::optional<Result> result_;
    };

    SideJobs() = default;
    SideJobs(const SideJobs&) = delete;
    SideJobs& operator=(const SideJobs&) = delete;

    /// Hands the work to the thread, which takes jobs in the order they came. The job lives as long as the handle.
    template <class Result>
    std::shared_ptr<Task<Result>> start(std::function<Result()> work) {
        auto task = std::make_shared<Task<Result>>(std::move(work));
        hand(task);
        return task;
    }

    /// The runtime's thread for work beside the loop; it starts with the first job.
    static SideJobs& ofRuntime();

    /// The milliseconds by the clock that this thread has waited, in all, for jobs that the side thread was doing as it
    /// came to take them: time that the thread's processor time leaves out, though the frame waited through it.
    static double waitedMsOnThisThread();

    /// Within a job that the side thread is doing, the token that asks it to end: a job that waits on something can
    /// wait on this too. Within a job that its taker does, a token that is never asked.
    static std::stop_token stopToken();

private:
    void hand(const std::shared_ptr<Job>& job);
    void serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any arrived_;
    std::deque<std::weak_ptr<Job>> jobs_;
    /// The last member, so that it ends first: destroyed, it lets the job under way end and joins the thread. The jobs
    /// not begun are left to their takers.
    std::jthread thread_;
};

} // namespace solvenna
