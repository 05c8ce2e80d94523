#include "platform/core/SideJobs.h"
#include "platform/core/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>

namespace solvenna {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using namespace std::chrono_literals;

/// Far longer than the thread ever takes to come to a job: a wait that passes it fails the test instead of hanging.
constexpr auto NEVER = 60s;

bool comesInTime(std::future<void> future) {
    return future.wait_for(NEVER) == std::future_status::ready;
}

/// What a job did, and on which thread.
struct Outcome {
    std::string text;
    std::thread::id thread;
};

class SideJobsTest : public ::testing::Test {
protected:
    /// A thread still held when the test ends, by a failure or a fault, is let go before it is joined.
    ~SideJobsTest() override { letGo(); }

    /// Starts a job that holds the thread until the test lets it go, so that the jobs behind it are the takers' to do,
    /// and waits for the thread to begin it.
    void holdThread() {
        first = jobs->start<Outcome>([this] {
            held.set_value();
            released.wait();
            return Outcome{"held", std::this_thread::get_id()};
        });
        ASSERT_TRUE(comesInTime(held.get_future())) << "the thread never began the job";
    }

    void letGo() {
        if (!std::exchange(wasLetGo, true))
            release.set_value();
    }

    std::shared_ptr<SideJobs::Task<Outcome>> job(std::string text, bool fails = false) {
        return jobs->start<Outcome>([this, text = std::move(text), fails] {
            ++runs;
            if (fails)
                throw Error(text + " failed");
            return Outcome{text, std::this_thread::get_id()};
        });
    }

    std::promise<void> held;
    std::promise<void> release;
    /// Kept by a job behind others once the thread has passed them.
    std::promise<void> passed;
    std::shared_future<void> released = release.get_future().share();
    bool wasLetGo = false;
    std::atomic<int> runs = 0;
    std::shared_ptr<SideJobs::Task<Outcome>> first;
    /// Last, so that its thread is joined while all that its jobs touch is still there.
    std::optional<SideJobs> jobs{std::in_place};
};

TEST_F(SideJobsTest, TheResultAndTheErrorAreTheSameWhicheverThreadDidTheWork) {
    ASSERT_NO_FATAL_FAILURE(holdThread());
    const auto taken = job("taken");
    const auto failing = job("damaged", true);
    const auto after = job("after");
    const auto failingAfter = job("late", true);

    // The thread is busy: the taker does what it takes, in the order it takes it.
    const Outcome here = taken->take();
    EXPECT_EQ(here.text, "taken");
    EXPECT_EQ(here.thread, std::this_thread::get_id());
    EXPECT_THAT([&] { failing->take(); }, ThrowsMessage<Error>("damaged failed"));

    letGo();
    const Outcome beside = first->take();
    EXPECT_EQ(beside.text, "held");
    EXPECT_NE(beside.thread, std::this_thread::get_id());
    // The rest may have been done by either: the result is the same.
    EXPECT_EQ(after->take().text, "after");
    EXPECT_THAT([&] { failingAfter->take(); }, ThrowsMessage<Error>("late failed"));
}

TEST_F(SideJobsTest, AJobThatTheTakerDoesItselfCountsNoWait) {
    ASSERT_NO_FATAL_FAILURE(holdThread());
    const auto taken = job("taken");

    const double before = SideJobs::waitedMsOnThisThread();
    EXPECT_EQ(taken->take().text, "taken");
    EXPECT_EQ(SideJobs::waitedMsOnThisThread(), before);
}

TEST_F(SideJobsTest, AJobLetGoOfBeforeTheThreadComesToItIsNeverDone) {
    ASSERT_NO_FATAL_FAILURE(holdThread());
    auto dropped = job("dropped");
    const auto after = jobs->start<Outcome>([this] {
        passed.set_value();
        return Outcome{"after", std::this_thread::get_id()};
    });
    dropped.reset();

    letGo();
    ASSERT_TRUE(comesInTime(passed.get_future())) << "the thread never came to the job behind";
    EXPECT_EQ(runs, 0);
    const Outcome done = after->take();
    EXPECT_EQ(done.text, "after");
    EXPECT_NE(done.thread, std::this_thread::get_id());
}

TEST_F(SideJobsTest, ATaskGivesItsResultOnceAndLetsGoOfWhatItsWorkHeld) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing" : "succeeding");
        auto file = std::make_shared<std::string>("bytes");
        const std::weak_ptr<std::string> kept = file;
        const auto task = jobs->start<std::string>([file = std::move(file), fails] {
            if (fails)
                throw Error("damaged");
            return *file;
        });
        const auto take = [&] { return task->take(); };

        if (fails) {
            EXPECT_THAT(take, ThrowsMessage<Error>("damaged"));
            EXPECT_THAT(take, ThrowsMessage<Error>("damaged"));
        } else {
            EXPECT_EQ(take(), "bytes");
            EXPECT_THAT(take, ThrowsMessage<Error>(HasSubstr("taken already")));
        }
        EXPECT_TRUE(kept.expired());
    }
}

TEST_F(SideJobsTest, JobsThatTheThreadLeavesAtItsEndAreDoneByTheirTakers) {
    // The job under way ends only once the thread is asked to end, so that the job behind it is surely left.
    const auto underWay = jobs->start<Outcome>([this] {
        held.set_value();
        std::promise<void> asked;
        const std::stop_callback onEnd(SideJobs::stopToken(), [&asked] { asked.set_value(); });
        return Outcome{comesInTime(asked.get_future()) ? "ended" : "never asked to end", std::this_thread::get_id()};
    });
    ASSERT_TRUE(comesInTime(held.get_future())) << "the thread never began the job";
    const auto left = job("left");

    jobs.reset();
    EXPECT_EQ(runs, 0);
    const Outcome ended = underWay->take();
    EXPECT_EQ(ended.text, "ended");
    EXPECT_NE(ended.thread, std::this_thread::get_id());
    const Outcome done = left->take();
    EXPECT_EQ(done.text, "left");
    EXPECT_EQ(done.thread, std::this_thread::get_id());
}

} // namespace
} // namespace solvenna
