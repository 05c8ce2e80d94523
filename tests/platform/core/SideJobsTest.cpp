#include "platform/core/SideJobs.h"
#include "platform/core/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>

namespace solvenna {
namespace {

using ::testing::ThrowsMessage;

/// What a job did, and on which thread.
struct Outcome {
    std::string text;
    std::thread::id thread;
};

class SideJobsTest : public ::testing::Test {
protected:
    /// A job that holds the thread until the test lets it go, so that the jobs behind it are the takers' to do.
    std::shared_ptr<SideJobs::Task<Outcome>> holdThread(SideJobs& jobs) {
        return jobs.start<Outcome>([this] {
            held.set_value();
            release.get_future().wait();
            return Outcome{"held", std::this_thread::get_id()};
        });
    }

    static std::shared_ptr<SideJobs::Task<Outcome>> job(SideJobs& jobs, std::string text, bool fails = false) {
        return jobs.start<Outcome>([text = std::move(text), fails] {
            if (fails)
                throw Error(text + " failed");
            return Outcome{text, std::this_thread::get_id()};
        });
    }

    std::promise<void> held;
    std::promise<void> release;
};

TEST_F(SideJobsTest, TheResultAndTheErrorAreTheSameWhicheverThreadDidTheWork) {
    SideJobs jobs;
    const auto first = holdThread(jobs);
    held.get_future().wait();
    const auto taken = job(jobs, "taken");
    const auto failing = job(jobs, "damaged", true);
    const auto after = job(jobs, "after");
    const auto failingAfter = job(jobs, "late", true);

    // The thread is busy: the taker does what it takes, in the order it takes it.
    const Outcome here = taken->take();
    EXPECT_EQ(here.text, "taken");
    EXPECT_EQ(here.thread, std::this_thread::get_id());
    EXPECT_THAT([&] { failing->take(); }, ThrowsMessage<Error>("damaged failed"));

    release.set_value();
    const Outcome beside = first->take();
    EXPECT_EQ(beside.text, "held");
    EXPECT_NE(beside.thread, std::this_thread::get_id());
    // The rest may have been done by either: the result is the same.
    EXPECT_EQ(after->take().text, "after");
    EXPECT_THAT([&] { failingAfter->take(); }, ThrowsMessage<Error>("late failed"));
}

TEST_F(SideJobsTest, AJobThatTheTakerDoesItselfCountsNoWait) {
    SideJobs jobs;
    const auto first = holdThread(jobs);
    held.get_future().wait();
    const auto taken = job(jobs, "taken");

    const double before = SideJobs::waitedMsOnThisThread();
    EXPECT_EQ(taken->take().text, "taken");
    EXPECT_EQ(SideJobs::waitedMsOnThisThread(), before);
    release.set_value();
}

TEST_F(SideJobsTest, JobsThatTheThreadLeavesAtItsEndAreDoneByTheirTakers) {
    std::shared_ptr<SideJobs::Task<Outcome>> left;
    {
        SideJobs jobs;
        const auto first = holdThread(jobs);
        held.get_future().wait();
        left = job(jobs, "left");
        release.set_value();
    }
    EXPECT_EQ(left->take().text, "left");
}

} // namespace
} // namespace solvenna
