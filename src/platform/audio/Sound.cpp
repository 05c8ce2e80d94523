/*
 * Makes sounds of two kinds, told apart by whether they hold MP3 bytes. A recording shares its
 * bytes with each stream it opens, while a generated sound asks its current source for blocks of
 * frames.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Mp3Stream.h"

namespace solvenna {

struct Sound::Source final : Registration {
    Source(Owner owner, Generator function) : Registration(owner), generator(std::move(function)) {}

    Generator generator;
};

Ref<Sound> Sound::fromMp3(std::string bytes, std::string name) {
    auto mp3 = std::make_shared<const std::string>(std::move(bytes));
    try {
        // A temporary stream does the measuring, so bytes that are not MP3 fail here and not at
        // playback.
        const std::size_t frameCount = Mp3Stream(mp3).measure();
        return make<Sound>(std::move(name), std::move(mp3), frameCount);
    } catch (const Error& error) {
        throw Error("sound \"" + name + "\": " + error.what());
    }
}

Ref<Sound> Sound::generated(std::string name) {
    return make<Sound>(std::move(name), nullptr, std::size_t{0});
}

Sound::Sound(std::string name, std::shared_ptr<const std::string> mp3, std::size_t frameCount)
    : name_(std::move(name)), mp3_(std::move(mp3)), frameCount_(frameCount) {}

Milliseconds Sound::length() const {
    // 66150 frames give 1.5 seconds, so 1500 ms.
    return Seconds{static_cast<double>(frameCount_) / SAMPLE_RATE};
}

Connection Sound::setGenerator(Owner owner, Generator generator) {
    if (source_)
        source_->cancel();
    source_ = make<Source>(owner, std::move(generator));
    return *source_;
}

bool Sound::hasGenerator() const {
    return source_ && source_->isActive();
}

bool Sound::isInertLeaf() const {
    // A cancelled source still counts, since the pointer stays set.
    return source_ == nullptr;
}

std::shared_ptr<SampleStream> Sound::openStream() const {
    return std::make_shared<Mp3Stream>(mp3_);
}

std::vector<SampleFrame> Sound::generate() const {
    // Without an active generator this stays empty, which a channel takes as the last block.
    std::vector<SampleFrame> frames;
    if (hasGenerator())
        source_->generator(frames);
    return frames;
}

} // namespace solvenna
