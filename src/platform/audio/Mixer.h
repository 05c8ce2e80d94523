// A sound card in software: sums its voices into the blocks that a device asks for. `mix` may run on another thread
// than the other calls.
#pragma once

#include "platform/audio/SoundCard.h"

#include <mutex>
#include <vector>

namespace solvenna {

class Mixer : public SoundCard {
public:
    void start(VoiceId voice, std::shared_ptr<SampleStream> stream, int repeats,
               const SoundTransform& transform) override;
    void setTransform(VoiceId voice, const SoundTransform& transform) override;
    void stop(VoiceId voice) override;

    /// Overwrites `out` with the next frames of all voices.
    void mix(std::span<SampleFrame> out);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<SampleStream> stream;
        int repeatsLeft;
        SoundTransform transform;
        /// What the last block ended on. A block glides from it, because a jump in volume is heard as a click.
        SoundTransform previous;
        bool ended = false;

        std::size_t read(std::span<SampleFrame> frames);
    };

    void add(Voice& voice, std::span<SampleFrame> out);

    std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<SampleFrame> block_;
};

} // namespace solvenna
