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

TEST(Disposer, DestroysInSlicesWithoutBeingWaitedForAndAllOfItWhenStopped) {
    // Each takes longer to destroy than a slice, so that the thread rests after every one, and the vector of them is
    // taken apart into as many.
    constexpr int HANDED = 20;
    std::atomic<int> destroyed = 0;
    struct Slow {
        std::atomic<int>* destroyed;
        explicit Slow(std::atomic<int>& count) : destroyed(&count) {}
        Slow(Slow&& other) noexcept : destroyed(std::exchange(other.destroyed, nullptr)) {}
        Slow(const Slow&) = delete;
        Slow& operator=(const Slow&) = delete;
        Slow& operator=(Slow&&) = delete;
        ~Slow() {
            if (!destroyed)
                return;
            std::this_thread::sleep_for(render::Disposer::SLICE);
            ++*destroyed;
        }
    };
    {
        render::Disposer disposer;
        std::vector<std::shared_ptr<Slow>> things;
        for (int thing = 0; thing < HANDED; ++thing)
            things.push_back(std::make_shared<Slow>(destroyed));
        disposer.letGo(std::move(things));
        disposer.giveBackFreeMemory();
        disposer.giveBackFreeMemory();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (destroyed < HANDED && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(render::Disposer::REST);
        EXPECT_EQ(destroyed, HANDED);

        // What is still waiting as it goes is destroyed at once, rests and the giving back owed notwithstanding.
        disposer.giveBackFreeMemory();
        for (int thing = 0; thing < HANDED; ++thing)
            disposer.letGo(Slow(destroyed));
    }
    EXPECT_EQ(destroyed, 2 * HANDED);
}

} // namespace
} // namespace solvenna::test
