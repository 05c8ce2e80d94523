// One sound resource, shared by every channel that plays it. It is ready at once, or still loading from an address.
#pragma once

#include "platform/audio/Sound.h"
#include "platform/core/Signal.h"

namespace solvenna::engine {

struct SoundFileExtensionVO {
    /// The one extension that is played compressed; sounds of any other are played from decoded samples.
    static constexpr std::string_view MP3 = "mp3";
    static constexpr std::string_view OGG = "ogg";
};

class CSound final : public Object {
public:
    explicit CSound(std::string_view extension = SoundFileExtensionVO::MP3, std::vector<SampleFrame> decoded = {});

    static Ref<CSound> CreateInitSound(Sound& sound);
    static Ref<CSound> CreateInitPath(const std::string& path);

    void InitSound(Sound& sound);
    /// A sound whose file fails stays unloaded.
    void InitPath(const std::string& path);

    /// Runs the callback when the sound has loaded; at once if it has.
    Connection AddOnLoadFunc(Owner owner, Callback callback);

    /// Null until it has loaded.
    Sound* Snd() const { return sound_.get(); }
    const std::string& extension() const { return extension_; }

    /// The samples of a sound that is not played compressed.
    std::vector<SampleFrame> playBackBytes;

private:
    Ref<Sound> sound_;
    std::string extension_;
    Signal<> loaded_;
};

} // namespace solvenna::engine
