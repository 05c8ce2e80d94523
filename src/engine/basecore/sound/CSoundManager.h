// A sound group: live channels with a common volume, mute and pause. Muted channels run on, and end on time.
#pragma once

#include "engine/basecore/sound/CSoundChannel.h"

namespace solvenna::engine {

class CSoundManager final : public Object {
public:
    /// The group plays at the product of the two volumes. A value outside 0..1 is ignored.
    double Volume() const { return volume_; }
    void setVolume(double volume);
    double MaxVolume() const { return maxVolume_; }
    void setMaxVolume(double volume);

    bool Mute() const { return mute_; }
    void setMute(bool mute);
    bool Paused() const { return paused_; }
    void setPaused(bool paused);

    /// Playing has begun on return, except in a paused group or for a sound that has not arrived yet.
    CSoundChannel& Play(CSound& sound, const ChannelOptions& options = {});

    /// Stops every channel, the oldest first. Channels that their callbacks start play on.
    void Reset(bool useCallbacks = true);
    /// Drops the end callbacks of every channel.
    void ClearCallbacks();
    bool isChannelsPresent() const { return !channels_.empty(); }

private:
    friend class CSoundChannel;

    void Update();
    double multiplier() const { return mute_ ? 0 : volume_ * maxVolume_; }

    double maxVolume_ = 1;
    double volume_ = 1;
    bool mute_ = false;
    bool paused_ = false;
    std::vector<Ref<CSoundChannel>> channels_;
};

} // namespace solvenna::engine
