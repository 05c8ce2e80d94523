// The back end of `Audio`. It only makes noise: positions and ends are kept on the loop's clock, so play is the
// same with any card or none.
#pragma once

#include "platform/audio/SoundTransform.h"

#include <cstdint>
#include <memory>

namespace solvenna {

class SoundCard {
public:
    using VoiceId = std::uint64_t;

    virtual ~SoundCard() = default;

    /// Plays `stream` to its end, then `repeats` more times from its beginning.
    virtual void start(VoiceId voice, std::shared_ptr<SampleStream> stream, int repeats,
                       const SoundTransform& transform) = 0;
    virtual void setTransform(VoiceId voice, const SoundTransform& transform) = 0;
    virtual void stop(VoiceId voice) = 0;
};

} // namespace solvenna
