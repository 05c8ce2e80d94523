// A few threads that paint the bands of a large frame beside the thread that asks. They only paint into the screen
// from rasters that are made already, and allocate nothing that outlasts a band.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace solvenna::render {

/// The processor time of the calling thread, in milliseconds.
[[nodiscard]] double threadProcessorTime();

class BandPool {
public:
    /// Processor time in milliseconds.
    struct Times {
        /// Of the thread that painted longest.
        double longest = 0;
        /// Of the thread that asked.
        double caller = 0;
    };

    /// The threads start with the first run.
    explicit BandPool(int helpers);
    ~BandPool();
    BandPool(const BandPool&) = delete;
    BandPool& operator=(const BandPool&) = delete;

    /// The helpers and the thread that asks.
    [[nodiscard]] int threads() const { return helpers_ + 1; }

    /// Calls `paint` once for each band from 0 to `count`, here and on so many of the helpers, all of them unless told,
    /// and returns when all are painted. An error that a band throws is thrown here.
    Times run(int count, const std::function<void(int band)>& paint, int helpers = -1);

private:
    void work();
    /// Paints bands until none is left; the processor time that it took.
    double paintBands();
    void finish(double milliseconds, std::exception_ptr error);

    int helpers_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(int)>* paint_ = nullptr;
    std::uint64_t generation_ = 0;
    int count_ = 0;
    int next_ = 0;
    int painted_ = 0;
    int active_ = 0;
    double longest_ = 0;
    std::exception_ptr error_;
    bool stopping_ = false;
};

} // namespace solvenna::render
