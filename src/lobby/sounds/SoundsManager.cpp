/*
 * Loads the lobby's sounds, plays effects on request and loops the music while no game is shown.
 * Loading starts when the games' skin is ready, and each sound is stored by name as it arrives.
 * Effects check their mute flag once, when they start; music keeps running and has its volume set
 * to 0 instead. That volume depends on the music flag and on whether the application is in the
 * background, so a change of either is followed by applyMusicVolume().
 */
#include "lobby/sounds/SoundsManager.h"

#include "entityengine/EntityEngine.h"
#include "entityengine/GlobalVars.h"
#include "lobby/components_main/SOManager.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/ToEngineMessagesSender.h"
#include "lobby/modules/ResourcesLoader.h"
#include "platform/audio/Audio.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace solvenna::lobby {

namespace {

struct MuteFlags {
    bool effects = false;
    bool music = false;
};

// The flags live in the runtime's state rather than in the module, so the static getters and
// setters work without a SoundsManager.
MuteFlags& muted() {
    return runtime().state<MuteFlags>();
}

} // namespace

bool SoundsManager::Mute() {
    return muted().effects;
}

void SoundsManager::setMute(bool mute) {
    EntityEngine& root = *GlobalVars::get().engine;
    root.signals.dispatch(mute ? SignalsDef::SOUNDS_OFF : SignalsDef::SOUNDS_ON);
    root.getModule<SOManager>().setSounds(!mute);
    muted().effects = mute;
}

bool SoundsManager::MuteBg() {
    return muted().music;
}

void SoundsManager::setMuteBg(bool mute) {
    EntityEngine& root = *GlobalVars::get().engine;
    root.signals.dispatch(mute ? SignalsDef::SOUNDS_BG_OFF : SignalsDef::SOUNDS_BG_ON);
    root.getModule<SOManager>().setSoundsBg(!mute);
    // Set before applyMusicVolume(), which reads it through MuteBg().
    muted().music = mute;
    if (const auto* manager = root.findModule<SoundsManager>())
        manager->applyMusicVolume();
}

void SoundsManager::init() {
    addListener(&SoundsManager::onMessage);
    Device& device = runtime().services().device();
    device.deactivated.connect(this, [this] { onDeactivate(); });
    device.activated.connect(this, [this] { onActivate(); });
}

void SoundsManager::remove() {
    Module::remove();
    stopMusic();
    storage_.clear();
}

// STOP_SOUND has nothing to stop: effects are not kept once they have started.
void SoundsManager::onMessage(const Envelope& msg) {
    if (const auto* name = msg.as(MsgDef::PLAY_SOUND))
        playEffect(*name);
    else if (msg.is(SignalsDef::GAMES_SKIN_LOADED))
        loadSounds();
    else if (msg.is(SignalsDef::GAME_LOADED))
        showGame(true);
    else if (msg.is(SignalsDef::GAME_WINDOW_CLOSED))
        showGame(false);
}

void SoundsManager::showGame(bool shown) {
    // Also read by the loading callback, which may run while a game is shown.
    gameShown_ = shown;
    shown ? stopMusic() : playMusic();
}

void SoundsManager::loadSounds() {
    // The sound is stored first because playMusic() looks it up by name.
    const ResourcesLoader::SoundCallback onLoaded{this, [this](const std::string& name, Sound& sound) {
                                                      pushSound(name, sound);
                                                      // Music that arrives during a game waits for the lobby.
                                                      if (name == SoundList::MUSIC_BG && !gameShown_)
                                                          playMusic();
                                                  }};
    for (const std::string_view name : SoundList::SOUNDS_ARRAY)
        getModule<ResourcesLoader>().loadMP3Resource(std::string(name), concat("sounds/", name, ".mp3"), onLoaded);
}

void SoundsManager::pushSound(std::string name, Ref<Sound> sound) {
    storage_.push_back({std::move(name), std::move(sound)});
}

void SoundsManager::onDeactivate() {
    // A repeated deactivation ends here, so the engine is told once. The flag is already set when
    // the volume is worked out below.
    if (std::exchange(appInBg_, true))
        return;
    applyMusicVolume();
    ToEngineMessagesSender::getInstance().sendMuteSoundsBg();
}

void SoundsManager::onActivate() {
    // The flag is cleared even when music is muted. The early return then spares the engine an
    // unmute that the player has not asked for, and a later setMuteBg(false) finds the right
    // volume.
    if (!std::exchange(appInBg_, false) || MuteBg())
        return;
    ToEngineMessagesSender::getInstance().sendUnMuteSoundsBg();
    applyMusicVolume();
}

// If a name was stored twice, the first entry is the one found.
Sound* SoundsManager::findSound(std::string_view name) const {
    for (const SoundInfo& info : storage_)
        if (info.soundName == name)
            return info.sound.get();
    return nullptr;
}

void SoundsManager::playEffect(std::string_view name) const {
    if (Sound* sound = findSound(name); sound && !Mute())
        runtime().audio().play(*sound, {.transform = {.volume = SOUND_VOLUME}});
}

// Muted music plays on in silence, so that it is heard at once when it is switched on.
void SoundsManager::playMusic() {
    Sound* sound = findSound(SoundList::MUSIC_BG);
    // Does nothing until the music has loaded, and keeps a second loop from starting over one that
    // still plays.
    if (!sound || (music_ && music_->isPlaying()))
        return;
    music_ = runtime().audio().play(*sound, {.repeats = PlayOptions::FOREVER, .transform = {.volume = musicVolume()}});
}

void SoundsManager::stopMusic() {
    if (music_)
        music_->stop();
}

double SoundsManager::musicVolume() const {
    // The condition groups as (MuteBg() || appInBg_), so either one alone silences the music.
    return MuteBg() || appInBg_ ? 0 : MUSIC_VOLUME;
}

void SoundsManager::applyMusicVolume() const {
    if (music_)
        music_->setVolume(musicVolume());
}

} // namespace solvenna::lobby
