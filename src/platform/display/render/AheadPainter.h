// Rasterises, on a thread of its own, the art of a scene that is about to be shown, so that the frame that first shows
// it only copies. It is given values that never change and a copy of the cache to add to, so it touches nothing that
// the logic thread uses.
#pragma once

#include "platform/display/render/BandPool.h"
#include "platform/display/render/Blit.h"
#include "platform/display/render/Drawing.h"
#include "platform/display/render/RasterCache.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace solvenna::render {

class AheadPainter {
public:
    /// With `bandHelpers`, it paints large rasters in bands on threads of its own, and others side by side.
    explicit AheadPainter(int bandHelpers = 0);
    /// Waits for the job in hand.
    ~AheadPainter();
    AheadPainter(const AheadPainter&) = delete;
    AheadPainter& operator=(const AheadPainter&) = delete;

    /// What a job made: the cache with its rasters added and, for a frame, the whole picture that it composed.
    struct Finished {
        RasterCache cache;
        std::optional<Surface> picture;
    };

    /// Composes `root` for a screen of that size and scale into `known`, which holds what is made already. With
    /// `frameOver`, it composes as a frame would, leaving out what is faded out, and paints the whole picture of that
    /// description over that pixel, here rather than in the frame that shows it. Does nothing while it is busy, or
    /// while what it made waits to be taken, which would be lost; says whether it started. What turns is judged as of
    /// the frame that `root` was described in, not of the frames drawn while the job works.
    bool start(Placed root, RasterCache known, const PixelRect& screen, double scale,
               std::optional<std::uint32_t> frameOver = std::nullopt);
    [[nodiscard]] bool isBusy() const;
    /// Returns once the job in hand, if any, has finished, or after `longest`: true when it is idle. A job may take
    /// longer than any frame, so nothing that a frame waits on waits for it unbounded.
    bool waitUntilIdle(std::chrono::steady_clock::duration longest);
    /// Returns once the job in hand, if any, has finished, however long it takes: for nothing that a frame waits on.
    void waitUntilIdle();
    /// What the last job made once it has finished, and then nothing until the next one has.
    [[nodiscard]] std::optional<Finished> takeFinished();

private:
    struct Job {
        Placed root;
        RasterCache cache;
        PixelRect screen;
        double scale;
        std::optional<std::uint32_t> frameOver;
        std::uint64_t describedAt;
    };

    void work();
    [[nodiscard]] Surface paintPicture(const std::vector<Blit>& blits, const PixelRect& screen, std::uint32_t over);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> waiting_;
    std::optional<Finished> finished_;
    bool busy_ = false;
    bool stopping_ = false;
    std::unique_ptr<BandPool> bands_;
    std::thread thread_;
};

} // namespace solvenna::render
