/*
 * Keeps the channels of a group and pushes its common volume and pause to them. Each setter stores
 * its value and calls Update, while a new channel reads the current values when it is made.
 * Channels remove themselves from the list when they stop, so loops that can stop one run over a
 * copy.
 */
#include "engine/basecore/sound/CSoundManager.h"

namespace solvenna::engine {

namespace {

// NaN fails both comparisons and is refused as well.
bool isVolume(double value) {
    return value >= 0 && value <= 1;
}

} // namespace

void CSoundManager::setVolume(double volume) {
    if (isVolume(volume))
        volume_ = volume;
    Update();
}

void CSoundManager::setMaxVolume(double volume) {
    if (isVolume(volume))
        maxVolume_ = volume;
    Update();
}

void CSoundManager::setMute(bool mute) {
    mute_ = mute;
    Update();
}

void CSoundManager::setPaused(bool paused) {
    paused_ = paused;
    Update();
}

// A channel that resumes but gets no output stops and leaves channels_ during this loop, hence the
// copy. With volumes 0.5 and 0.8 each channel receives 0.4, or 0 while muted; the stored volumes
// stay, so unmuting restores them.
void CSoundManager::Update() {
    for (const auto& channel : std::vector(channels_))
        channel->Update(multiplier(), paused_);
}

CSoundChannel& CSoundManager::Play(CSound& sound, const ChannelOptions& options) {
    const Ref<CSoundChannel> channel = sound.extension() == SoundFileExtensionVO::MP3
                                           ? make<CSoundChannel>(*this, sound, options)
                                           : Ref<CSoundChannel>(make<COggSoundChannel>(*this, sound, options));
    // Listed before it starts, because a start that fails removes the channel again; added
    // afterwards, a stopped channel would stay in the list.
    channels_.push_back(channel);
    channel->start();
    return *channel;
}

void CSoundManager::Reset(bool useCallbacks) {
    for (const auto& channel : std::vector(channels_))
        channel->Stop(useCallbacks);
}

// Dropping callbacks stops no channel, so the list itself can be walked here.
void CSoundManager::ClearCallbacks() {
    for (const auto& channel : channels_)
        channel->ResetOnStopFuncs();
}

} // namespace solvenna::engine
