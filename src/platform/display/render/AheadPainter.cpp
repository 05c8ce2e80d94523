#include "platform/display/render/AheadPainter.h"

#include "platform/display/render/Painter.h"

#include <malloc.h>
#include <utility>

namespace solvenna::render {

AheadPainter::AheadPainter(int bandHelpers)
    : bands_(bandHelpers > 0 ? std::make_unique<BandPool>(bandHelpers) : nullptr) {}

AheadPainter::~AheadPainter() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void AheadPainter::start(Placed root, RasterCache known, const PixelRect& screen, double scale, bool asFrame) {
    {
        const std::scoped_lock lock(mutex_);
        if (busy_)
            return;
        busy_ = true;
        finished_.reset();
        waiting_.emplace(Job{std::move(root), std::move(known), screen, scale, asFrame, currentFrame()});
    }
    if (!thread_.joinable())
        thread_ = std::thread([this] { work(); });
    wake_.notify_one();
}

bool AheadPainter::isBusy() const {
    const std::scoped_lock lock(mutex_);
    return busy_;
}

bool AheadPainter::waitUntilIdle(std::chrono::steady_clock::duration longest) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, longest, [this] { return !busy_; });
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
        Job job = std::move(*std::exchange(waiting_, std::nullopt));
        lock.unlock();

        std::vector<Blit> blits;
        job.cache.markInherited();
        try {
            Painter painter(job.cache, job.screen, job.scale, false, bands_.get());
            painter.judgeTurningAt(job.describedAt);
            // What is about to be shown may be about to fade in, as a whole or in parts.
            if (!job.asFrame)
                painter.makeFadedOut();
            blits = painter.compose(job.root);
            if (!job.asFrame)
                blits.clear();
        } catch (const std::exception&) {
            // Whatever could not be made here is made, or fails with its error, in the frame that shows it.
            blits.clear();
        }
        job.root = {};
        // This thread's pool of memory would otherwise keep the peak of every job.
        malloc_trim(0);

        lock.lock();
        finished_.emplace(Finished{std::move(job.cache), std::move(blits)});
        busy_ = false;
        idle_.notify_all();
    }
}

} // namespace solvenna::render
