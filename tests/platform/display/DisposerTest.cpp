#include "platform/display/render/Disposer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace solvenna::test {
namespace {

/// Something to let go of that counts itself destroyed. One can hold its destruction until it is let through, so
/// that a wait which returns too early finds it not yet destroyed.
struct Counted {
    std::atomic<int>* destroyed = nullptr;
    std::shared_future<void> letThrough;
    std::promise<void>* started = nullptr;

    Counted(std::atomic<int>& count, std::shared_future<void> gate = {}, std::promise<void>* begun = nullptr)
        : destroyed(&count), letThrough(std::move(gate)), started(begun) {}
    Counted(Counted&& other) noexcept
        : destroyed(std::exchange(other.destroyed, nullptr)),
          letThrough(std::move(other.letThrough)),
          started(std::exchange(other.started, nullptr)) {}
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    Counted& operator=(Counted&&) = delete;
    ~Counted() {
        if (!destroyed)
            return;
        if (started)
            started->set_value();
        if (letThrough.valid())
            letThrough.wait();
        ++*destroyed;
    }
};

TEST(Disposer, WaitingUntilDoneReturnsOnceAllHandedOverIsDestroyed) {
    constexpr int HANDED = 50;
    std::atomic<int> destroyed = 0;
    std::promise<void> gate;
    std::promise<void> started;
    std::future<void> begun = started.get_future();
    render::Disposer disposer;
    disposer.waitUntilDone(); // with nothing handed over, and no thread yet
    for (int thing = 1; thing < HANDED; ++thing)
        disposer.letGo(Counted(destroyed));
    disposer.giveBackFreeMemory();
    disposer.letGo(Counted(destroyed, gate.get_future().share(), &started));
    // The disposing thread has taken the last thing handed over and is destroying it, with nothing left waiting; it is
    // let through from another thread, mostly once the wait here has begun. Nothing orders the two, so a wait that
    // overlooked what is being destroyed would pass whenever it is let through first; a sound one passes either way.
    begun.wait();
    std::thread opener([&] { gate.set_value(); });
    disposer.waitUntilDone();
    EXPECT_EQ(destroyed, HANDED);
    opener.join();

    // And again for what is handed over once the thread has gone idle.
    for (int thing = 0; thing < HANDED; ++thing)
        disposer.letGo(Counted(destroyed));
    disposer.waitUntilDone();
    EXPECT_EQ(destroyed, 2 * HANDED);
}

TEST(Disposer, RestsBetweenSlicesUnlessHurriedOrSomethingHasWaitedLong) {
    using render::Disposer;
    using std::chrono::milliseconds;
    struct Case {
        Disposer::Clock::duration sliceTaken;
        Disposer::Clock::duration firstWaited;
        bool hurried;
        bool rests;
    };
    const Case cases[] = {
        {Disposer::SLICE - std::chrono::microseconds(1), milliseconds(0), false, false},
        {Disposer::SLICE, milliseconds(0), false, true},
        {Disposer::SLICE * 4, Disposer::LONGEST_DELAY - milliseconds(1), false, true},
        {Disposer::SLICE * 4, Disposer::LONGEST_DELAY, false, false},
        {Disposer::SLICE * 4, milliseconds(0), true, false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(Disposer::restsBefore(each.sliceTaken, each.firstWaited, each.hurried), each.rests)
            << std::chrono::duration<double, std::milli>(each.sliceTaken).count() << " ms taken, "
            << std::chrono::duration<double, std::milli>(each.firstWaited).count() << " ms waited, "
            << (each.hurried ? "hurried" : "not hurried");
}

TEST(Disposer, DestroysOnItsOwnThreadUnaskedAndAllOfItWhenStopped) {
    // Each thing records the thread that destroyed it; the last of a vector taken apart tells when all are.
    constexpr int HANDED = 20;
    struct Recorded {
        std::vector<std::thread::id>* destroyers = nullptr;
        std::promise<void>* last = nullptr;
        explicit Recorded(std::vector<std::thread::id>& record, std::promise<void>* all = nullptr)
            : destroyers(&record), last(all) {}
        Recorded(Recorded&& other) noexcept
            : destroyers(std::exchange(other.destroyers, nullptr)), last(std::exchange(other.last, nullptr)) {}
        Recorded(const Recorded&) = delete;
        Recorded& operator=(const Recorded&) = delete;
        Recorded& operator=(Recorded&&) = delete;
        ~Recorded() {
            if (!destroyers)
                return;
            destroyers->push_back(std::this_thread::get_id());
            if (last)
                last->set_value();
        }
    };
    std::vector<std::thread::id> destroyers;
    destroyers.reserve(2 * HANDED);
    std::promise<void> all;
    {
        render::Disposer disposer;
        std::vector<std::shared_ptr<Recorded>> things;
        for (int thing = 1; thing < HANDED; ++thing)
            things.push_back(std::make_shared<Recorded>(destroyers));
        things.push_back(std::make_shared<Recorded>(destroyers, &all));
        disposer.letGo(std::move(things));
        disposer.giveBackFreeMemory();
        // Nobody waits for it, yet it gets there; the bound only keeps a fault from hanging the test.
        ASSERT_EQ(all.get_future().wait_for(std::chrono::minutes(1)), std::future_status::ready);
        ASSERT_EQ(destroyers.size(), HANDED);

        // What is still waiting as it stops is destroyed by it all the same, the giving back owed notwithstanding.
        disposer.giveBackFreeMemory();
        for (int thing = 0; thing < HANDED; ++thing)
            disposer.letGo(Recorded(destroyers));
    }
    ASSERT_EQ(destroyers.size(), 2 * HANDED);
    for (const std::thread::id destroyer : destroyers)
        EXPECT_NE(destroyer, std::this_thread::get_id());
}

} // namespace
} // namespace solvenna::test
