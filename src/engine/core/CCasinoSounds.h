// The mixer: a game's sounds by name, and the groups that they play in.
//
//     sounds().PlayInGroup(CSoundsList::GROUP_HUD, CSoundsList::BUTTON_CLICK);
//     sounds().playThen(CSoundsList::GROUP_FEATURE, "horn", this, [this] { releaseHorses(); });
//     ambient_ = sounds().PlayInGroup2(this, CSoundsList::GROUP_FEATURE, "wind", true); // stops with the feature
//
// A game need not carry any sound, so a name that none has is never an error.
#pragma once

#include "engine/basecore/sound/CSoundManager.h"
#include "engine/core/CSoundsList.h"

#include <map>
#include <set>

namespace solvenna::engine {

class CCasinoSounds final : public Object {
public:
    /// These follow the background switch, and all other groups the general one.
    static constexpr int BG_GROUPS[] = {CSoundsList::GROUP_BG, CSoundsList::GROUP_SPIN, CSoundsList::GROUP_AUTOSPIN_BG,
                                        CSoundsList::GROUP_FREE_SPIN_AMBIENT};

    struct SoundRecord {
        std::string Name;
        Ref<CSound> Sound;
    };

    /// Registers a sound. False for an empty handle, and for a name that is taken: the first registration wins.
    bool PushSound(const Ref<Sound>& sound, std::string_view name,
                   std::string_view extension = SoundFileExtensionVO::MP3, std::vector<SampleFrame> decoded = {});
    /// The same, for a sound of a movie: `Push(loader.GetSound(name), name)`.
    bool Push(const Ref<Sound>& sound, std::string_view name) { return PushSound(sound, name); }

    bool HasSound(std::string_view name) const { return findSound(renamed(name)) != nullptr; }
    bool CheckSound(std::string_view name) const { return HasSound(name); }
    /// Zero when there is no such sound.
    Milliseconds GetSoundTime(std::string_view name) const;

    /// False, or null, when the group is blocked or there is no such sound.
    bool PlayInGroup(int group, std::string_view name, bool looped = false) {
        return PlayInGroup2(group, name, looped) != nullptr;
    }
    CSoundChannel* PlayInGroup2(int group, std::string_view name, bool looped = false);
    /// The same for a sound that `owner` starts: one that has ended starts none. What plays is the group's, as any.
    bool PlayInGroup(Owner owner, int group, std::string_view name, bool looped = false);
    /// A sound that belongs to `owner`: one that has ended starts none, and the sound stops, without its end callbacks,
    /// when the owner ends. Null as PlayInGroup2.
    CSoundChannel* PlayInGroup2(Owner owner, int group, std::string_view name, bool looped = false);
    /// Plays once, with an end callback. When nothing can be played, that runs on the next frame.
    Connection playThen(int group, std::string_view name, Owner owner, Callback onEnd);

    /// Makes the group if it is new.
    CSoundManager& GetGroup(int group);
    bool isChannelsPresentInThisGroup(int group) const;

    /// With the flag the group's maximum is set too, so it plays at the square. False for a blocked or a new group.
    bool SetGroupVolume(int group, double volume, bool isMaxPossibleValue = false);
    /// Of every group that exists, blocked or not.
    void setVolume(double volume);
    /// Eases an existing, unblocked group's volume out to a value, in place of any other tween of that group.
    void fadeGroupVolume(int group, Seconds duration, double toValue);
    void fadeGroupVolume(int group, Frames duration, double toValue);

    /// A blocked group refuses new sounds, volumes and fades. What plays in it goes on.
    void blockGroup(int group) { blocked_.insert(group); }
    void unblockGroup(int group) { blocked_.erase(group); }

    /// False when there is no such group.
    bool StopGroup(int group, bool skipCallbacks = true);
    /// With end callbacks.
    void StopGroups(std::initializer_list<int> groups);
    /// Without end callbacks.
    void StopBgGroups();
    /// With end callbacks. False when there is no group yet.
    bool StopAll();

    /// Both also hold for groups that are made later.
    void Mute(bool mute);
    void MuteBg(bool mute);

    /// Ends the fades and forgets groups and sounds. It stops no channel.
    void dispose();

    /// From a name to that of the sound to play instead. It is applied once, and not to registrations.
    std::map<std::string, std::string, std::less<>> soundsMap;
    /// In the order of their registration. Records may be copied to another mixer.
    std::vector<SoundRecord> sounds;

private:
    struct GroupEntry {
        int Idx;
        Ref<CSoundManager> SoundManager;
    };

    std::string_view renamed(std::string_view name) const;
    CSound* findSound(std::string_view name) const;
    CSoundManager* findGroup(int group) const;
    void muteGroups(bool background, bool mute);
    template <class Length>
    void fade(int group, Length duration, double toValue);

    std::vector<GroupEntry> groups_;
    std::set<int> blocked_;
    bool mute_ = false;
    bool muteBg_ = false;
};

/// The running game's mixer.
CCasinoSounds& sounds();

} // namespace solvenna::engine
