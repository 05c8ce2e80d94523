/*
 * Loads a file as bytes and decodes it as MP3, and ends each outcome in one call of `onDone`,
 * which must not be empty. A failed load and a failed decoding share the same path, except that
 * the latter calls `onDamaged` first.
 */
#include "engine/basecore/loader/SoundLoader.h"

#include "engine/basecore/loader/CBinLoader.h"
#include "platform/core/Log.h"

namespace solvenna::engine {

Connection SoundLoader::load(Owner owner, const std::string& url, std::function<void(Sound*)> onDone,
                             std::function<void()> onDamaged) {
    const auto fail = [onDone](const std::string& cause) {
        logLine("The sound could not be loaded: " + cause);
        onDone(nullptr);
    };
    const auto decode = [onDone, onDamaged, fail, url](const Bytes& bytes) {
        Ref<Sound> sound;
        try {
            sound = Sound::fromMp3(bytes, url);
        } catch (const Error& error) {
            if (onDamaged)
                onDamaged();
            fail(error.what());
            return;
        }
        // Outside the try block, so that an error thrown by the callback is not taken for a
        // damaged file. The local reference ends on return: a receiver that keeps the sound must
        // take its own.
        onDone(sound.get());
    };
    return CBinLoader::load(owner, url, decode, fail);
}

} // namespace solvenna::engine
