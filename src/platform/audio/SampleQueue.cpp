/*
 * A mutex guards the one deque that both threads use.
 */
#include "platform/audio/SampleQueue.h"

#include <algorithm>

namespace solvenna {

void SampleQueue::push(std::span<const SampleFrame> frames) {
    const std::scoped_lock lock(mutex_);
    // The cap applies before the new block is added: of 50000 waiting frames the oldest 5900 go,
    // then the whole block joins the remaining 44100.
    if (std::ssize(waiting_) > SAMPLE_RATE)
        waiting_.erase(waiting_.begin(), waiting_.end() - SAMPLE_RATE);
    waiting_.insert(waiting_.end(), frames.begin(), frames.end());
}

std::size_t SampleQueue::read(std::span<SampleFrame> frames) {
    const std::scoped_lock lock(mutex_);
    const auto taken = waiting_.begin() + std::min(std::ssize(frames), std::ssize(waiting_));
    std::fill(std::copy(waiting_.begin(), taken, frames.begin()), frames.end(), SampleFrame{});
    waiting_.erase(waiting_.begin(), taken);
    return frames.size();
}

} // namespace solvenna
