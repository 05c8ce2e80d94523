// A feature's own handle on the mixer's groups. Unlike the mixer it renames no sound and plays in blocked groups too,
// and it silences the groups that it has used when its owner, the feature, ends:
//
//     SoundsController sounds_{this, "[SOUND][PLAY]"};
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Scope.h"
#include "platform/core/Time.h"
#include "platform/core/Undo.h"

#include <map>
#include <string>

namespace solvenna::engine {

class CSound;
class CSoundChannel;
class CSoundManager;

class SoundsController {
public:
    static constexpr Seconds FADE_TIME = 2s;

    /// The tag opens the log line of each sound played. It is disposed of when `owner` ends.
    explicit SoundsController(Owner owner, std::string logTag = "[SOUND]");
    /// One that its holder disposes of.
    explicit SoundsController(std::string logTag = "[SOUND]");
    SoundsController(const SoundsController&) = delete;
    SoundsController& operator=(const SoundsController&) = delete;
    ~SoundsController();

    /// The sound starts at the group's volume, to which the group applies that volume once more.
    void play(int group, std::string_view name, bool looped = false);
    /// False if nothing plays; the callback then never runs.
    bool playWithCallback(int group, std::string_view name, bool looped, Callback onEnd);
    /// With end callbacks, whoever started the sounds.
    void stopGroups(std::initializer_list<int> groups);
    void setGroupVolume(double volume, std::initializer_list<int> groups);
    void groupFadeIn(int group);
    /// Then stops the group, and gives it its volume back.
    void groupFadeOut(int group);
    bool isChannelsPresentInThisGroup(int group);

    /// Runs no end callback.
    void dispose();

private:
    CSoundManager& groupOf(int id);
    CSoundChannel* start(int group, std::string_view name, bool looped);

    std::string logTag_;
    std::map<int, Ref<CSoundManager>> groups_;
    Scope scope_;
    Undo end_;
};

} // namespace solvenna::engine
