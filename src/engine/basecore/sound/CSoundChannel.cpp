/*
 * Drives one platform output from the channel's own pause and volume and from those of its group.
 * Every change of pause, and the arrival of the sound, goes through applyPauses, which alone
 * decides whether an output should exist; Play makes it and releaseOutput gives it up. Stop is
 * final: it cuts the pending callbacks, frees the output and takes the channel out of its group.
 * The second class replaces only Play, feeding the output from decoded samples.
 */
#include "engine/basecore/sound/CSoundChannel.h"

#include "engine/basecore/sound/CSoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"

#include <cmath>

namespace solvenna::engine {

CSoundChannel::CSoundChannel(CSoundManager& group, CSound& sound, const ChannelOptions& options)
    : group_(group), sound_(sound), options_(options), volumeMul_(group.multiplier()), externalPause_(group.Paused()) {}

// Kept apart from the constructor because it may start playing or stop the channel at once, and by
// then the group must already list it.
void CSoundChannel::start() {
    sound_->AddOnLoadFunc(this, [this] { applyPauses(); });
}

void CSoundChannel::setPaused(bool paused) {
    paused_ = paused;
    applyPauses();
}

void CSoundChannel::setVolume(double volume) {
    options_.volume = volume;
    applyVolume();
}

void CSoundChannel::Update(double volumeMul, bool externalPause) {
    volumeMul_ = volumeMul;
    externalPause_ = externalPause;
    applyVolume();
    applyPauses();
}

// The three volumes multiply: 0.5 in the options' transform, 0.8 on the channel and 0.5 from the
// group give 0.2. Without an output a change just waits here for the next Play.
SoundTransform CSoundChannel::transform() const {
    SoundTransform result = options_.transform;
    result.volume *= options_.volume * volumeMul_;
    return result;
}

void CSoundChannel::applyVolume() {
    if (output_)
        output_->setTransform(transform());
}

// Brings the output in line with the two pauses, either of which is enough to silence the channel.
// Repeated calls do no harm: an output that is already running is kept, and a stopped channel gets
// no new one.
void CSoundChannel::applyPauses() {
    if (paused_ || externalPause_) {
        releaseOutput();
        return;
    }
    if (stopped_ || output_ || !sound_->Snd())
        return;
    output_ = Play(*sound_->Snd());
    if (output_)
        output_->completed.once(this, [this] { onOutputEnd(); });
    else
        Stop(false);
}

// The position wraps at the length: a looped sound of 3000 ms paused at 7500 ms resumes at 1500
// ms. A length of zero is refused first, as fmod has no result for it.
Ref<SoundChannel> CSoundChannel::Play(Sound& sound) {
    const Milliseconds length = sound.length();
    if (length <= Milliseconds::zero() || (position_ >= length && !isLooped()))
        return nullptr;
    return runtime().audio().play(sound, {.offset = Milliseconds(std::fmod(position_.count(), length.count())),
                                          .repeats = isLooped() ? PlayOptions::FOREVER : 0,
                                          .transform = transform()});
}

void CSoundChannel::releaseOutput() {
    if (!output_)
        return;
    // Read before the output is dropped, since Play resumes from it.
    position_ = output_->position();
    output_->stop();
    output_.reset();
}

void CSoundChannel::onOutputEnd() {
    output_.reset();
    position_ = {};
    if (isLooped()) {
        applyPauses();
        return;
    }
    Stop(true);
    completed.emit();
}

Connection CSoundChannel::AddOnEndFunc(Owner owner, Callback callback) {
    if (!callback)
        return {};
    return stopped_ ? callNextFrame(owner, std::move(callback)) : ended_.once(owner, std::move(callback));
}

// The flag is set first, so an end callback that calls Stop again returns at once. Closing the
// scope ends the wait for the sound and for the output's end, and the output is given up before
// the end callbacks run. Without callbacks, those still registered are dropped unheard.
void CSoundChannel::Stop(bool useCallbacks) {
    if (std::exchange(stopped_, true))
        return;
    scope().close();
    releaseOutput();
    // The end callbacks still find the channel in its group.
    if (useCallbacks)
        ended_.emit();
    ResetOnStopFuncs();
    if (group_)
        std::erase_if(group_->channels_, [this](const auto& channel) { return channel.get() == this; });
}

// Takes only the name from the platform sound, yet applyPauses still requires one to be loaded.
// Looping is left to provide(), so no repeats are asked for here.
Ref<SoundChannel> COggSoundChannel::Play(Sound& sound) {
    if (resource().playBackBytes.empty())
        return nullptr;
    nextFrame_ = 0;
    // An output of its own, so that several channels can play one sound at once.
    const Ref<Sound> source = Sound::generated(sound.name());
    source->setGenerator(this, [this](std::vector<SampleFrame>& frames) { provide(frames); });
    return runtime().audio().play(*source, {.transform = transform()});
}

// Gives a full block unless a sound that is not looped runs out. With 10000 samples the first call
// gives 8192 and the second 1808; a looped sound fills the second up with 6384 from its start.
void COggSoundChannel::provide(std::vector<SampleFrame>& frames) {
    const std::vector<SampleFrame>& samples = resource().playBackBytes;
    for (std::size_t written = 0; written < NUM_SAMPLES; ++written) {
        if (nextFrame_ >= samples.size() && isLooped())
            nextFrame_ = 0;
        // Still true after the wrap when there are no samples at all, so an empty list is not
        // read.
        if (nextFrame_ >= samples.size())
            return;
        frames.push_back(samples[nextFrame_++]);
    }
}

} // namespace solvenna::engine
