/*
 * Holds a platform sound that is set directly or arrives from an address, and tells those waiting
 * when it is there. Both ways end in InitSound, which stores the sound before emitting, so that a
 * callback already finds it in Snd(). The two factories keep the default extension, so their
 * sounds are played compressed.
 */
#include "engine/basecore/sound/CSound.h"

#include "engine/basecore/loader/SoundLoader.h"

namespace solvenna::engine {

CSound::CSound(std::string_view extension, std::vector<SampleFrame> decoded)
    : playBackBytes(std::move(decoded)), extension_(extension) {}

Ref<CSound> CSound::CreateInitSound(Sound& sound) {
    auto resource = make<CSound>();
    resource->InitSound(sound);
    return resource;
}

Ref<CSound> CSound::CreateInitPath(const std::string& path) {
    auto resource = make<CSound>();
    resource->InitPath(path);
    return resource;
}

void CSound::InitSound(Sound& sound) {
    sound_ = sound;
    loaded_.emit();
}

// Drops the current sound first, so callbacks added from now on wait for the new one. If the load
// fails, loaded_ is not emitted and they are not run.
void CSound::InitPath(const std::string& path) {
    sound_.reset();
    SoundLoader::load(this, path, [this](Sound* sound) {
        if (sound)
            InitSound(*sound);
    });
}

Connection CSound::AddOnLoadFunc(Owner owner, Callback callback) {
    if (!sound_)
        return loaded_.once(owner, std::move(callback));
    callback();
    return {};
}

} // namespace solvenna::engine
