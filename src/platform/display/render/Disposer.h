// Destroys, on a thread of its own, what the drawing thread lets go of. A large raster is mapped apart, and handing its
// pages back costs the kernel about a millisecond for each screenful: a frame that drops a few of them, or a cache
// copy that held many, would spend more time on that than on drawing.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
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
        hand(std::make_shared<std::decay_t<Thing>>(std::forward<Thing>(thing)));
    }

    /// Once what it was given before is destroyed, hands the allocator's free pages back to the system: a screen that
    /// was let go of leaves most of its memory in holes that the heap would otherwise keep.
    void giveBackFreeMemory();

    /// Returns once everything handed over before the call has been destroyed, and the free memory asked to be given
    /// back before it has been: for what reads the memory of the process, which would otherwise read it before or
    /// after that work depending on how the threads happened to run. A frame never waits so.
    void waitUntilDone();

private:
    void hand(std::shared_ptr<void> thing);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::shared_ptr<void>> waiting_;
    /// Whether the thread is destroying what it took from `waiting_`.
    bool destroying_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace solvenna::render
