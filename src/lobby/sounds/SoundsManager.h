// Plays the lobby's effects and its music, and owns the two mute flags.
#pragma once

#include "lobby/Framework.h"
#include "lobby/sounds/SoundList.h"

namespace solvenna {
class Sound;
class SoundChannel;
} // namespace solvenna

namespace solvenna::lobby {

struct SoundInfo {
    std::string soundName;
    Ref<Sound> sound;
};

class SoundsManager : public Module {
public:
    static constexpr double SOUND_VOLUME = 1;
    static constexpr double MUSIC_VOLUME = 1;

    /// The flags outlast a lobby. Each write is announced on the bus and saved.
    static bool Mute();
    static void setMute(bool mute);
    static bool MuteBg();
    static void setMuteBg(bool mute);

    void init() override;
    void remove() override;

    void loadSounds();
    void pushSound(std::string name, Ref<Sound> sound);

private:
    void onMessage(const Envelope& msg);
    void showGame(bool shown);
    void onDeactivate();
    void onActivate();

    Sound* findSound(std::string_view name) const;
    void playEffect(std::string_view name) const;
    void playMusic();
    void stopMusic();
    double musicVolume() const;
    void applyMusicVolume() const;

    std::vector<SoundInfo> storage_;
    Ref<SoundChannel> music_;
    bool appInBg_ = false;
    bool gameShown_ = false;
};

} // namespace solvenna::lobby
