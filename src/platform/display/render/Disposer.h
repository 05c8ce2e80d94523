// Destroys, on a thread of its own, what the drawing thread lets go of. A large raster is mapped apart, and handing its
// pages back costs the kernel about a millisecond for each screenful: a frame that drops a few of them, or a cache
// copy that held many, would spend more time on that than on drawing.
//
// Handing pages back is not free for the threads that paint beside it either: each unmapping stops every core that runs
// one of our threads to drop the old mappings, and the time that takes is counted as theirs. A pass of the cache can
// drop hundreds of rasters at once, which unmapped in one go fill tens of milliseconds and make the frames painted
// meanwhile several times as dear. So the thread destroys in short slices with rests between them, and gives back the
// allocator's free pages at most once in a while.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace solvenna::render {

class Disposer {
public:
    Disposer() = default;
    /// Destroys what it was given and not yet destroyed.
    ~Disposer();
    Disposer(const Disposer&) = delete;
    Disposer& operator=(const Disposer&) = delete;

    /// Takes `thing` to be destroyed soon on the disposing thread. What it shares with others, such as rasters that
    /// are still shown, lives on with them.
    template <class Thing>
    void letGo(Thing&& thing) {
        std::vector<std::shared_ptr<void>> things;
        things.push_back(std::make_shared<std::decay_t<Thing>>(std::forward<Thing>(thing)));
        hand(std::move(things));
    }

    /// Takes each of `things` apart, so that the rests between slices fall among them, at no cost to the caller: the
    /// thread lets go of what they share and no more.
    template <class Thing>
    void letGo(std::vector<std::shared_ptr<Thing>>&& things) {
        std::vector<std::shared_ptr<void>> each;
        each.reserve(things.size());
        for (std::shared_ptr<Thing>& thing : things)
            each.emplace_back(std::const_pointer_cast<std::remove_const_t<Thing>>(std::move(thing)));
        things.clear();
        hand(std::move(each));
    }

    /// Once what it was given before is destroyed, hands the allocator's free pages back to the system: a screen that
    /// was let go of leaves most of its memory in holes that the heap would otherwise keep. Asked again within
    /// `LEAST_TIME_BETWEEN_GIVING_BACK` of the last time, it does so once that has passed, and once for all the asking.
    void giveBackFreeMemory();

    /// Returns once everything handed over before the call has been destroyed, and the free memory asked to be given
    /// back before it has been, all without rests: for what reads the memory of the process, which would otherwise
    /// read it before or after that work depending on how the threads happened to run. A frame never waits so.
    void waitUntilDone();

    /// The longest the thread destroys without a rest, and how long it then rests while more is waiting; but not
    /// once the first of what is waiting has waited `LONGEST_DELAY`, so that it keeps up with any rate of letting go.
    static constexpr std::chrono::microseconds SLICE{500};
    static constexpr std::chrono::microseconds REST{2000};
    static constexpr std::chrono::milliseconds LONGEST_DELAY{1000};
    /// Giving back walks all of the allocator's pools, and hands back each run of free pages with a call of its own:
    /// thousands of them after a busy while.
    static constexpr std::chrono::milliseconds LEAST_TIME_BETWEEN_GIVING_BACK{1000};

    using Clock = std::chrono::steady_clock;
    /// Whether the thread rests before it destroys the next thing, having destroyed for `sliceTaken` since its last
    /// rest, with the first of what waits handed over `firstWaited` ago.
    [[nodiscard]] static bool restsBefore(Clock::duration sliceTaken, Clock::duration firstWaited, bool hurried) {
        return !hurried && sliceTaken >= SLICE && firstWaited < LONGEST_DELAY;
    }

private:
    void hand(std::vector<std::shared_ptr<void>> things);
    void startLocked();
    void work();
    [[nodiscard]] bool hurriedLocked() const { return stopping_ || hurried_ > 0; }
    [[nodiscard]] bool doneLocked() const { return waiting_.empty() && !destroying_ && !givingBackWanted_; }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    struct Waiting {
        std::shared_ptr<void> thing;
        Clock::time_point since;
    };

    std::deque<Waiting> waiting_;
    /// Whether the thread is destroying what it took from `waiting_`, or giving back free memory.
    bool destroying_ = false;
    bool givingBackWanted_ = false;
    Clock::time_point givenBackAt_;
    /// The callers waiting until it is done, for whom it rests not.
    int hurried_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace solvenna::render
