/*
 * Adds up all voices into each block a device requests, looping streams and gliding volume
 * changes. A mutex covers the voice list, so control calls take effect between blocks and not
 * within one. A voice that cannot fill its block is dropped after that block.
 */
#include "platform/audio/Mixer.h"

#include <cmath>

namespace solvenna {

void Mixer::start(VoiceId voice, std::shared_ptr<SampleStream> stream, int repeats, const SoundTransform& transform) {
    const std::scoped_lock lock(mutex_);
    // Both transforms start equal, so a new voice plays at its volume from the first frame,
    // without a glide.
    voices_.push_back({voice, std::move(stream), repeats, transform, transform});
}

void Mixer::setTransform(VoiceId voice, const SoundTransform& transform) {
    const std::scoped_lock lock(mutex_);
    // An unknown id is ignored, as mix() may have dropped the ended voice already.
    if (const auto found = std::ranges::find(voices_, voice, &Voice::id); found != voices_.end()) {
        found->transform = transform;
    }
}

void Mixer::stop(VoiceId voice) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(voices_, [voice](const Voice& each) { return each.id == voice; });
}

void Mixer::mix(std::span<SampleFrame> out) {
    std::ranges::fill(out, SampleFrame{});
    const std::scoped_lock lock(mutex_);
    for (Voice& voice : voices_) {
        add(voice, out);
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.ended; });
    for (SampleFrame& frame : out) {
        // Clamped after the sum, not per voice: 0.8 + 0.8 - 0.7 stays 0.9, while 0.8 + 0.8 is cut
        // to 1.
        frame = {std::clamp(frame.left, -1.0F, 1.0F), std::clamp(frame.right, -1.0F, 1.0F)};
    }
}

void Mixer::add(Voice& voice, std::span<SampleFrame> out) {
    block_.resize(out.size());
    const std::size_t count = voice.read(block_);
    if (voice.previous == voice.transform) {
        // Most blocks play at a steady volume and pan, as the music under the lobby does: there is no glide to work
        // out.
        for (std::size_t i = 0; i < count; ++i) {
            const SampleFrame frame = voice.transform.apply(block_[i]);
            out[i].left += frame.left;
            out[i].right += frame.right;
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            const SampleFrame from = voice.previous.apply(block_[i]);
            const SampleFrame to = voice.transform.apply(block_[i]);
            // In a block of 4 frames progress is 0.25, 0.5, 0.75 and 1, so the last frame lands on
            // the new transform and the next block continues without a jump.
            const float progress = static_cast<float>(i + 1) / static_cast<float>(out.size());
            out[i].left += std::lerp(from.left, to.left, progress);
            out[i].right += std::lerp(from.right, to.right, progress);
        }
        voice.previous = voice.transform;
    }
    // A stream that ends exactly with the block is noticed in the next one, where it reads 0
    // frames.
    voice.ended = count < out.size();
}

// Fills across the loop point: with 100 frames left for a block of 512 and a repeat to go, the
// other 412 come from the start.
std::size_t Mixer::Voice::read(std::span<SampleFrame> frames) {
    std::size_t filled = stream->read(frames);
    while (filled < frames.size() && repeatsLeft > 0) {
        --repeatsLeft;
        stream->seek(0);
        const std::size_t more = stream->read(frames.subspan(filled));
        // An empty stream would otherwise spin here until its repeats ran out.
        if (more == 0) {
            break;
        }
        filled += more;
    }
    return filled;
}

} // namespace solvenna
