// Carries generated samples from the loop to the sound card's thread.
#pragma once

#include "platform/audio/SampleStream.h"

#include <deque>
#include <mutex>

namespace solvenna {

class SampleQueue final : public SampleStream {
public:
    /// A card that has fallen a second behind loses the oldest frames, so one that never reads costs no memory.
    void push(std::span<const SampleFrame> frames);

    /// Never ends: silence stands in for frames that are late.
    std::size_t read(std::span<SampleFrame> frames) override;

private:
    std::mutex mutex_;
    std::deque<SampleFrame> waiting_;
};

} // namespace solvenna
