// Decodes MP3 as it is played, so that a long piece of music costs neither a pause nor much memory.
#pragma once

#include "platform/audio/SampleStream.h"

#include <memory>
#include <string>

namespace solvenna {

class Mp3Stream final : public SampleStream {
public:
    explicit Mp3Stream(std::shared_ptr<const std::string> bytes);
    ~Mp3Stream() override;

    std::size_t read(std::span<SampleFrame> frames) override;
    void seek(std::size_t frame) override;

    /// Walks the whole file to count its frames. Throws when it holds no MP3 audio.
    std::size_t measure();

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
};

} // namespace solvenna
