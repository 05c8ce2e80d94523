// Work that needs nothing of the loop nor of any object, such as parsing the text of a file that has come, done on a
// thread beside the loop. The frame that needs the result takes it; a later frame finds it done, and the loop's thread
// spends nothing on it. What the loop sees does not hang on the thread: the result is taken when the loop chooses, and
// a job that the thread has not begun by then is done at once by the one who takes it.
//
//     const auto parsing = SideJobs::ofRuntime().start<Value>([bytes] { return Value::parse(bytes); });
//     ...
//     const Value document = parsing->take();
#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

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

        /// The result, or what the work threw. Takes it once.
        Result take() {
            finish();
            rethrow();
            return std::move(*result_);
        }

    private:
        void work() override {
            result_.emplace(work_());
            work_ = nullptr;
        }

        std::function<Result()> work_;
        std::optional<Result> result_;
    };

    SideJobs() = default;
    SideJobs(const SideJobs&) = delete;
    SideJobs& operator=(const SideJobs&) = delete;
    /// Lets the job under way end; the ones not begun are left to their takers.
    ~SideJobs();

    /// Hands the work to the thread, which takes jobs in the order they came.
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

private:
    void hand(std::shared_ptr<Job> job);
    void serve(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any arrived_;
    std::deque<std::shared_ptr<Job>> jobs_;
    std::jthread thread_;
};

} // namespace solvenna
