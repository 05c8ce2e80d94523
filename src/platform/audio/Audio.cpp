/*
 * Starts sounds as channels on the card, up to a fixed number, and advances them in the loop's
 * Completions phase. Ended channels are dropped after each advance and again before a new one is
 * counted, so a finished sound does not block a slot.
 */
#include "platform/audio/Audio.h"

#include "platform/core/Log.h"
#include "platform/core/Loop.h"

namespace solvenna {

namespace {

bool hasEnded(const Ref<SoundChannel>& channel) {
    return !channel->isPlaying();
}

} // namespace

Audio::Audio(Loop& loop, std::unique_ptr<SoundCard> card) : loop_(loop), card_(std::move(card)) {
    loop_.on(Phase::Completions, scope_, [this] { advance(); });
}

Audio::~Audio() {
    stopAll();
}

Ref<SoundChannel> Audio::play(Sound& sound, const PlayOptions& options) {
    std::erase_if(channels_, hasEnded);
    if (channels_.size() >= MAX_CHANNELS)
        return {};
    // Voice ids count up from 1 and are not reused when a channel ends.
    const auto channel = make<SoundChannel>(sound, options, *card_, ++lastVoice_);
    // Stored before the signal, so a listener to started already finds the channel in channels().
    channels_.push_back(channel);
    started.emit(*channel);
    return channel;
}

Connection Audio::play(Owner owner, Sound& sound, Callback onEnd, const PlayOptions& options) {
    if (const auto channel = play(sound, options))
        return channel->completed.once(owner, std::move(onEnd));
    logLine("no free channel for the sound \"" + sound.name() + "\"");
    return loop_.post(owner, std::move(onEnd));
}

void Audio::stopAll() {
    // The list is emptied before the first stop, so the loop runs over its own copy.
    for (const auto& channel : std::exchange(channels_, {}))
        channel->stop();
}

std::vector<Ref<SoundChannel>> Audio::channels() const {
    auto playing = channels_;
    std::erase_if(playing, hasEnded);
    return playing;
}

void Audio::advance() {
    // Goes over a copy, since a callback run by advance() may start or stop sounds and so change
    // channels_.
    for (const auto& channel : channels())
        loop_.trap([&] { channel->advance(); });
    std::erase_if(channels_, hasEnded);
}

} // namespace solvenna
