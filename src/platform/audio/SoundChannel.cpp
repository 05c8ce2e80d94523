#include "platform/audio/SoundChannel.h"

#include "platform/audio/SampleQueue.h"
#include "platform/core/Loop.h"

#include <cmath>

namespace solvenna {

namespace {

/// How far ahead of the clock generated samples are asked for: enough to ride out a few slow frames.
constexpr Seconds GENERATOR_LEAD = 150ms;

/// Frame times are sums of fractions; without this, a sound of a whole number of frames could end one frame late.
constexpr Seconds CLOCK_TOLERANCE = 1us;

} // namespace

SoundChannel::SoundChannel(Sound& sound, const PlayOptions& options, SoundCard& card, SoundCard::VoiceId voice)
    : sound_(sound), transform_(options.transform), card_(&card), voice_(voice), origin_(now()) {
    if (sound.isGenerated()) {
        queue_ = std::make_shared<SampleQueue>();
        card.start(voice, queue_, 0, transform_);
        return;
    }
    const Seconds offset = options.offset > 0ms ? std::min(options.offset, sound.length()) : 0ms;
    const int repeats = std::max(options.repeats, 0);
    origin_ -= offset;
    duration_ = sound.length() * (repeats + 1.0);

    auto stream = sound.openStream();
    if (offset > 0s)
        stream->seek(static_cast<std::size_t>(offset.count() * SAMPLE_RATE));
    card.start(voice, std::move(stream), repeats, transform_);
}

Milliseconds SoundChannel::position() const {
    if (sound_->isGenerated())
        return played();
    if (played() >= duration_)
        return sound_->length();
    return Milliseconds{std::fmod(Milliseconds{played()}.count(), sound_->length().count())};
}

void SoundChannel::setTransform(const SoundTransform& transform) {
    transform_ = transform;
    if (isPlaying())
        card_->setTransform(voice_, transform_);
}

void SoundChannel::setVolume(double volume) {
    transform_.volume = volume;
    setTransform(transform_);
}

void SoundChannel::setPan(double pan) {
    transform_.pan = pan;
    setTransform(transform_);
}

void SoundChannel::stop() {
    if (!isPlaying())
        return;
    stoppedAt_ = played();
    std::exchange(card_, nullptr)->stop(voice_);
}

void SoundChannel::advance() {
    topUpQueue();
    if (!isPlaying() || queue_ || played() + CLOCK_TOLERANCE < duration_)
        return;
    // The card runs a little behind the clock, so a recording is left to play out its tail.
    if (sound_->isGenerated())
        card_->stop(voice_);
    card_ = nullptr;
    stoppedAt_ = duration_;
    completed.emit();
}

void SoundChannel::topUpQueue() {
    while (isPlaying() && queue_ && duration_ < played() + GENERATOR_LEAD) {
        // Taken out for the call, so that a generator that throws has given its last frames.
        const auto queue = std::exchange(queue_, nullptr);
        const auto frames = sound_->generate();
        queue->push(frames);
        duration_ += Seconds{static_cast<double>(frames.size()) / SAMPLE_RATE};
        if (frames.size() >= Sound::MIN_GENERATED_FRAMES)
            queue_ = queue;
    }
}

Seconds SoundChannel::played() const {
    return isPlaying() ? now() - origin_ : stoppedAt_;
}

} // namespace solvenna
