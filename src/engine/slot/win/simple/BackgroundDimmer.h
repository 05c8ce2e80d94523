// Turns the music down while the simple display plays its win sounds, and up again afterwards.
#pragma once

#include "platform/core/Time.h"

#include <map>

namespace solvenna::engine {

class BackgroundDimmer {
public:
    static constexpr double SOUND_BG_MUTED = 0.2;
    static constexpr Seconds DEFAULT_FADE_OUT_GROUP_VOLUME_DURATION = 0.5s;
    static constexpr Seconds DEFAULT_FADE_IN_GROUP_VOLUME_DURATION = 1s;

    void dim();
    /// Also stops the win sounds. Only the first call after `dim` does anything.
    void restore();
    /// For the time that the display is hidden.
    void silence();
    void resume();

private:
    void storeVolumes();
    static void fadeDown();
    void fadeUp(int group) const;

    /// By sound group.
    std::map<int, double> volumes_;
    bool dimmed_ = false;
    bool silenced_ = false;
};

} // namespace solvenna::engine
