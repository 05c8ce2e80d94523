// The runtime's sound output: starts channels and ends them on time.
//
//     music_ = runtime().audio().play(*sound, {.repeats = PlayOptions::FOREVER, .transform = {.volume = 0.5}});
//     runtime().audio().play(this, *fanfare, [this] { showTotal(); });
#pragma once

#include "platform/audio/SoundChannel.h"

namespace solvenna {

class Loop;

class Audio {
public:
    static constexpr std::size_t MAX_CHANNELS = 32;

    Audio(Loop& loop, std::unique_ptr<SoundCard> card);
    ~Audio();

    /// Empty when every channel is taken.
    Ref<SoundChannel> play(Sound& sound, const PlayOptions& options = {});

    /// Plays and calls back at the end; on the next frame when every channel is taken. Cancelling the callback does
    /// not stop the sound.
    Connection play(Owner owner, Sound& sound, Callback onEnd, const PlayOptions& options = {});

    /// Stops every channel, without `completed`.
    void stopAll();

    /// The channels that are playing, oldest first.
    std::vector<Ref<SoundChannel>> channels() const;

    /// A channel has started.
    Signal<const SoundChannel&> started;

private:
    void advance();

    Loop& loop_;
    std::unique_ptr<SoundCard> card_;
    std::vector<Ref<SoundChannel>> channels_;
    SoundCard::VoiceId lastVoice_ = 0;
    Scope scope_;
};

} // namespace solvenna
