// One playback of one sound in a group. The handle may be kept: every call is harmless once the channel has stopped.
#pragma once

#include "engine/basecore/sound/CSound.h"
#include "platform/audio/SoundTransform.h"

#include <optional>

namespace solvenna {
class SoundChannel;
}

namespace solvenna::engine {

class CSoundManager;

class ISoundChannel : public Object {
public:
    virtual bool Paused() const = 0;
    virtual void setPaused(bool paused) = 0;
    virtual double Volume() const = 0;
    virtual void setVolume(double volume) = 0;
    /// Runs once, at the sound's end or when it is stopped with callbacks. On a channel that has stopped already it
    /// runs on the next frame, so that nobody waits for a sound that found no free output.
    virtual Connection AddOnEndFunc(Owner owner, Callback callback) = 0;
    virtual void Stop(bool useCallbacks = true) = 0;
};

struct ChannelOptions {
    bool looped = false;
    double volume = 1;
    /// Its volume multiplies the channel's; its pan and cross-mix are taken as they are.
    SoundTransform transform{};
};

/// Plays compressed sound. Made by `CSoundManager::Play`.
class CSoundChannel : public ISoundChannel {
public:
    CSoundChannel(CSoundManager& group, CSound& sound, const ChannelOptions& options);

    bool Paused() const override { return paused_; }
    void setPaused(bool paused) override;
    double Volume() const override { return options_.volume; }
    void setVolume(double volume) override;
    Connection AddOnEndFunc(Owner owner, Callback callback) override;
    void Stop(bool useCallbacks = true) override;

    void ResetOnStopFuncs() { ended_.disconnectAll(); }
    bool isStopped() const { return stopped_; }

    /// The sound has played to its end. This follows the end callbacks, and never comes of `Stop`.
    Signal<> completed;

protected:
    /// Starts the output from the current position; empty when it cannot.
    virtual Ref<SoundChannel> Play(Sound& sound);

    CSound& resource() const { return *sound_; }
    bool isLooped() const { return options_.looped; }
    SoundTransform transform() const;

private:
    friend class CSoundManager;

    void start();
    /// Takes the group's volume and pause.
    void Update(double volumeMul, bool externalPause);
    void applyPauses();
    void applyVolume();
    void releaseOutput();
    void onOutputEnd();

    Weak<CSoundManager> group_;
    Ref<CSound> sound_;
    ChannelOptions options_;
    Ref<SoundChannel> output_;
    Milliseconds position_{};
    double volumeMul_ = 1;
    bool paused_ = false;
    bool externalPause_ = false;
    bool stopped_ = false;
    Signal<> ended_;
};

/// Plays a sound's decoded samples. After a pause it starts over.
class COggSoundChannel final : public CSoundChannel {
public:
    /// Frames handed over at a time.
    static constexpr std::size_t NUM_SAMPLES = 8192;

    using CSoundChannel::CSoundChannel;

private:
    Ref<SoundChannel> Play(Sound& sound) override;
    void provide(std::vector<SampleFrame>& frames);

    std::size_t nextFrame_ = 0;
};

} // namespace solvenna::engine
