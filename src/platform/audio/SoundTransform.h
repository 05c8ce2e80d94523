// How loud a channel is and where it stands between the speakers.
#pragma once

#include "platform/audio/SampleStream.h"

#include <algorithm>

namespace solvenna {

struct SoundTransform {
    double volume = 1;
    /// From -1 (left only) to 1 (right only).
    double pan = 0;
    /// How much of each recorded side reaches each speaker.
    double leftToLeft = 1;
    double leftToRight = 0;
    double rightToLeft = 0;
    double rightToRight = 1;

    bool operator==(const SoundTransform&) const = default;

    SampleFrame apply(SampleFrame in) const {
        const double gain = volume > 0 ? volume : 0; // also silences NaN
        const double left = (in.left * leftToLeft + in.right * rightToLeft) * std::clamp(1 - pan, 0.0, 1.0);
        const double right = (in.left * leftToRight + in.right * rightToRight) * std::clamp(1 + pan, 0.0, 1.0);
        return {static_cast<float>(left * gain), static_cast<float>(right * gain)};
    }
};

} // namespace solvenna
