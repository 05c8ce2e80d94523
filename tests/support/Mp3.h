// MP3 bytes for tests that need a sound of some length but do not listen to it.
#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Time.h"

namespace solvenna::test {

/// At least that long, and at most one MP3 frame longer.
inline Bytes silentMp3(Seconds length) {
    constexpr Seconds FRAME_LENGTH{1152.0 / 44100};
    constexpr std::size_t FRAME_BYTES = 104;
    Bytes frame = "\xFF\xFB\x10\xC0"; // layer III, 32 kbit/s, 44.1 kHz, mono
    frame.resize(FRAME_BYTES);

    Bytes bytes;
    for (Seconds covered{}; covered < length; covered += FRAME_LENGTH)
        bytes += frame;
    return bytes;
}

} // namespace solvenna::test
