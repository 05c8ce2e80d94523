// The sound card of the simulated back end, and of a desktop that has none.
#pragma once

#include "platform/audio/SoundCard.h"

namespace solvenna {

class SilentSoundCard final : public SoundCard {
public:
    void start(VoiceId, std::shared_ptr<SampleStream>, int, const SoundTransform&) override {}
    void setTransform(VoiceId, const SoundTransform&) override {}
    void stop(VoiceId) override {}
};

} // namespace solvenna
