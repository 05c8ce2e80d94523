/*
 * Runs one composing job at a time on a worker thread and holds the result until it is collected.
 * start files the job and marks the painter busy, work composes it into the job's own cache, and
 * takeFinished empties the slot that would otherwise make start refuse. The mutex guards the flags
 * and both slots but is not held while composing; thread_ is touched outside it, so calls to start
 * must not overlap.
 */
#include "platform/display/render/AheadPainter.h"

#include "platform/display/render/Painter.h"

#include <algorithm>
#include <utility>

namespace solvenna::render {

AheadPainter::AheadPainter(int bandHelpers)
    : bands_(bandHelpers > 0 ? std::make_unique<BandPool>(bandHelpers) : nullptr) {}

AheadPainter::~AheadPainter() {
    {
        const std::scoped_lock lock(mutex_);
        // The worker looks at this before the waiting job, so one not yet begun is dropped.
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

bool AheadPainter::start(Placed root, RasterCache known, const PixelRect& screen, double scale,
                         std::optional<std::uint32_t> frameOver) {
    {
        const std::scoped_lock lock(mutex_);
        if (busy_ || finished_)
            return false;
        // Set here rather than by the worker, so that a wait straight after start already waits
        // for this job.
        busy_ = true;
        waiting_.emplace(Job{std::move(root), std::move(known), screen, scale, frameOver, currentFrame()});
    }
    if (!thread_.joinable())
        thread_ = std::thread([this] { work(); });
    wake_.notify_one();
    return true;
}

bool AheadPainter::isBusy() const {
    const std::scoped_lock lock(mutex_);
    return busy_;
}

bool AheadPainter::waitUntilIdle(std::chrono::steady_clock::duration longest) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, longest, [this] { return !busy_; });
}

void AheadPainter::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !busy_; });
}

std::optional<AheadPainter::Finished> AheadPainter::takeFinished() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(finished_, std::nullopt);
}

void AheadPainter::work() {
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || waiting_; });
        if (stopping_)
            return;
        // The exchange empties the slot; a plain move would leave it engaged, and the next wait
        // would pass with a spent job.
        Job job = std::move(*std::exchange(waiting_, std::nullopt));
        lock.unlock();

        std::optional<Surface> picture;
        job.cache.markInherited();
        try {
            Painter painter(job.cache, job.screen, job.scale, false, bands_.get());
            painter.judgeTurningAt(job.describedAt);
            // What is about to be shown may be about to fade in, as a whole or in parts.
            if (!job.frameOver)
                painter.makeFadedOut();
            const std::vector<Blit> blits = painter.compose(job.root);
            if (job.frameOver)
                picture = paintPicture(blits, job.screen, *job.frameOver);
        } catch (const std::exception&) {
            // Whatever could not be made here is made, or fails with its error, in the frame that shows it.
            picture.reset();
        }
        job.root = {};

        lock.lock();
        // Stored under the same lock that clears busy_, so whoever sees the painter idle can
        // already take the result.
        finished_.emplace(Finished{std::move(job.cache), std::move(picture)});
        busy_ = false;
        idle_.notify_all();
    }
}

Surface AheadPainter::paintPicture(const std::vector<Blit>& blits, const PixelRect& screen, std::uint32_t over) {
    constexpr int LEAST_BAND_ROWS = 32;
    constexpr int BANDS_PER_THREAD = 2;
    Surface picture(screen.width(), screen.height());
    // With 3 helpers, 720 rows give min(4 * 2, 22) = 8 bands and 100 rows give 3; under 64 rows
    // this thread paints alone.
    const int count = bands_ ? std::min(bands_->threads() * BANDS_PER_THREAD, picture.height() / LEAST_BAND_ROWS) : 0;
    if (count < 2) {
        paintBlits(picture, picture.area(), blits, over);
        return picture;
    }
    bands_->run(count, [&](int band) {
        Surface view = picture.view();
        // Neighbours compute the same edge, so no row is missed or painted twice: 100 rows in 3
        // bands split at 33 and 66.
        const PixelRect rows{0, picture.height() * band / count, picture.width(),
                             picture.height() * (band + 1) / count};
        paintBlits(view, rows, blits, over);
    });
    return picture;
}

} // namespace solvenna::render
