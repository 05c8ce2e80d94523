// One playback of a sound. It plays on whether or not anybody keeps it, and every call is harmless once it has ended.
#pragma once

#include "platform/audio/Sound.h"
#include "platform/audio/SoundCard.h"
#include "platform/core/Signal.h"

namespace solvenna {

class SampleQueue;

struct PlayOptions {
    static constexpr int FOREVER = 2147483647;

    /// Where the first pass starts.
    Milliseconds offset{};
    /// The passes after the first, each from the sound's beginning.
    int repeats = 0;
    SoundTransform transform;
};

class SoundChannel final : public Object {
public:
    /// Made by `Audio::play`.
    SoundChannel(Sound& sound, const PlayOptions& options, SoundCard& card, SoundCard::VoiceId voice);

    const Sound& sound() const { return *sound_; }
    bool isPlaying() const { return card_ != nullptr; }
    /// The place within the sound; where it stopped, once it has.
    Milliseconds position() const;

    const SoundTransform& transform() const { return transform_; }
    void setTransform(const SoundTransform& transform);
    double volume() const { return transform_.volume; }
    void setVolume(double volume);
    double pan() const { return transform_.pan; }
    void setPan(double pan);

    /// Ends it without `completed`.
    void stop();

    /// The last pass has played out. This comes on the loop's clock, whatever the volume and with any sound card.
    Signal<> completed;

private:
    friend class Audio;

    void advance();
    void topUpQueue();
    Seconds played() const;

    Ref<Sound> sound_;
    SoundTransform transform_;
    SoundCard* card_;
    SoundCard::VoiceId voice_;
    /// When the sound's first frame would have played.
    Seconds origin_;
    Seconds stoppedAt_{};
    /// Counted from the origin. That of a generated sound grows until the generator runs dry.
    Seconds duration_{};
    std::shared_ptr<SampleQueue> queue_;
};

} // namespace solvenna
