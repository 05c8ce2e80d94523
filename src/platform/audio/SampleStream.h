// Sound on its way to the sound card: stereo frames at one fixed rate, read a block at a time.
#pragma once

#include <cstddef>
#include <span>

namespace solvenna {

/// Frames a second of every stream.
inline constexpr int SAMPLE_RATE = 44100;

/// One sample for each speaker, each in -1..1.
struct SampleFrame {
    float left = 0;
    float right = 0;
};

/// The samples of one playback. Once a stream is handed to the sound card it is read on the card's thread.
class SampleStream {
public:
    virtual ~SampleStream() = default;

    /// Fills `frames` and says how many were filled; fewer than asked for means that the stream has ended.
    virtual std::size_t read(std::span<SampleFrame> frames) = 0;

    /// Moves the read position. A live stream has none and ignores this.
    virtual void seek(std::size_t /*frame*/) {}
};

} // namespace solvenna
