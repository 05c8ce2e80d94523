// A sound that is ready to play, any number of times at once. Hand it to `runtime().audio().play(...)`.
#pragma once

#include "platform/audio/SampleStream.h"
#include "platform/core/Connection.h"
#include "platform/core/Time.h"

#include <memory>
#include <vector>

namespace solvenna {

class Sound final : public Object {
public:
    /// Appends the next frames of a generated sound. Fewer than MIN_GENERATED_FRAMES of them are its last.
    using Generator = std::function<void(std::vector<SampleFrame>& frames)>;
    static constexpr std::size_t MIN_GENERATED_FRAMES = 2048;

    /// Throws an error that names the sound when the bytes are not MP3. The name, usually the file's path, is also
    /// what tests and scenarios know the sound by.
    static Ref<Sound> fromMp3(std::string bytes, std::string name);

    /// A sound of raw samples, asked for on the loop shortly before they are due. It is silent until it has a
    /// generator.
    static Ref<Sound> generated(std::string name = "generated");

    Sound(std::string name, std::shared_ptr<const std::string> mp3, std::size_t frameCount);

    const std::string& name() const { return name_; }
    /// Zero for a generated sound.
    Milliseconds length() const;

    bool isGenerated() const { return mp3_ == nullptr; }
    /// Replaces the generator. It is dropped when its owner ends or the connection is cancelled.
    Connection setGenerator(Owner owner, Generator generator);
    bool hasGenerator() const;

    /// A sound of MP3 holds its bytes and nothing that runs: a closed game lets go of a hundred or so, whose freeing
    /// can wait.
    [[nodiscard]] bool isInertLeaf() const override;

private:
    friend class SoundChannel;
    struct Source;

    std::shared_ptr<SampleStream> openStream() const;
    std::vector<SampleFrame> generate() const;

    std::string name_;
    std::shared_ptr<const std::string> mp3_;
    std::size_t frameCount_;
    Ref<Source> source_;
};

} // namespace solvenna
