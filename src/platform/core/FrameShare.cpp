#include "platform/core/FrameShare.h"

#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"

namespace solvenna {

namespace {

struct Reading {
    FrameShare share{FrameShare::READING_WEIGHT_PER_FRAME};
};

} // namespace

class FrameShare::Entry final : public Registration {
public:
    Entry(Owner owner, std::size_t weight, std::int64_t firstFrame, Callback work)
        : Registration(owner), weight_(weight), firstFrame_(firstFrame), work_(std::move(work)) {}

    std::size_t weight() const { return weight_; }
    /// The earliest frame that may do it.
    std::int64_t firstFrame() const { return firstFrame_; }

    void run() {
        // The work is kept for the call: it may end its owner, and with it this entry.
        const Callback work = std::move(work_);
        finish();
        work();
    }

private:
    /// What the work holds is let go of at once, though the entry waits in the line until its turn comes.
    void onCancel() override { work_ = nullptr; }

    std::size_t weight_;
    std::int64_t firstFrame_;
    Callback work_;
};

FrameShare& FrameShare::ofReading() {
    return runtime().state<Reading>().share;
}

FrameShare::~FrameShare() {
    for (const Ref<Entry>& entry : std::exchange(waiting_, {}))
        entry->cancel();
}

Connection FrameShare::run(Owner owner, std::size_t weight, Callback work) {
    if (!isWaiting() && hasRoomFor(weight)) {
        spent_ += weight;
        work();
        return {};
    }
    return wait(owner, weight, 0, std::move(work));
}

Connection FrameShare::runLater(Owner owner, std::size_t weight, Callback work) {
    return wait(owner, weight, runtime().loop().frameNumber() + 1, std::move(work));
}

Connection FrameShare::wait(Owner owner, std::size_t weight, std::int64_t firstFrame, Callback work) {
    const auto entry = make<Entry>(owner, weight, firstFrame, std::move(work));
    if (!entry->isActive())
        return *entry;
    waiting_.push_back(entry);
    takeLater();
    return *entry;
}

bool FrameShare::hasRoomFor(std::size_t weight) {
    if (const std::int64_t frame = runtime().loop().frameNumber(); frame != frame_) {
        frame_ = frame;
        spent_ = 0;
    }
    return spent_ == 0 || spent_ + weight <= weightPerFrame_;
}

bool FrameShare::isWaiting() {
    while (!waiting_.empty() && !waiting_.front()->isActive())
        waiting_.pop_front();
    return !waiting_.empty();
}

void FrameShare::takeWaiting() {
    // The call that runs this may still count as active until it returns. The next one is asked for before any work,
    // so that what an error in that work leaves waiting still comes.
    next_ = {};
    if (isWaiting())
        takeLater();
    const std::int64_t frame = runtime().loop().frameNumber();
    while (isWaiting() && waiting_.front()->firstFrame() <= frame && hasRoomFor(waiting_.front()->weight())) {
        const Ref<Entry> entry = waiting_.front();
        waiting_.pop_front();
        spent_ += entry->weight();
        entry->run();
    }
}

void FrameShare::takeLater() {
    if (!next_.isActive())
        next_ = callNextFrame(this, [this] { takeWaiting(); });
}

} // namespace solvenna
