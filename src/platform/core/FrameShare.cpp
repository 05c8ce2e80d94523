#include "platform/core/FrameShare.h"

#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"

namespace solvenna {

class FrameShare::Entry final : public Registration {
public:
    Entry(Owner owner, std::size_t weight, Callback work)
        : Registration(owner), weight_(weight), work_(std::move(work)) {}

    std::size_t weight() const { return weight_; }

    void run() {
        // The work is kept for the call: it may end its owner, and with it this entry.
        const Callback work = std::move(work_);
        finish();
        work();
    }

private:
    std::size_t weight_;
    Callback work_;
};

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
    const auto entry = make<Entry>(owner, weight, std::move(work));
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
    while (isWaiting() && hasRoomFor(waiting_.front()->weight())) {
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
