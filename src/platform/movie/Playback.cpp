#include "platform/movie/Playback.h"

#include "platform/core/Runtime.h"
#include "platform/movie/Clip.h"

#include <limits>

namespace solvenna::movie {

Playback::Playback() {
    Loop& loop = runtime().loop();
    loop.on(Phase::Clips, scope_, [this] {
        advance();
        runDeferred();
    });
    loop.on(
        Phase::FrameEnd, scope_, [this] { runDeferred(); }, std::numeric_limits<int>::max());
}

Playback::~Playback() {
    for (Clip* clip : clips_)
        if (clip)
            clip->playbackIndex_ = -1;
}

Playback& Playback::instance() {
    return runtime().state<Playback>();
}

void Playback::add(Clip& clip) {
    clip.playbackIndex_ = countOf(clips_);
    clips_.push_back(&clip);
}

void Playback::remove(Clip& clip) {
    clips_[static_cast<std::size_t>(std::exchange(clip.playbackIndex_, -1))] = nullptr;
    hasGaps_ = true;
}

void Playback::defer(Clip& clip, Callback callback) {
    deferred_.push_back({clip, std::move(callback)});
}

void Playback::advance() {
    // Children that enter meanwhile are listed beyond `count`, and so show their first frame for a whole tick.
    const std::size_t count = clips_.size();
    std::size_t next = 0;
    const Callback advanceRest = [&] {
        while (next < count)
            if (Clip* clip = clips_[next++])
                clip->advance();
    };
    // A listener of the display tree may throw. That must not hold up the other clips.
    while (next < count)
        runtime().loop().trap(advanceRest);
    if (std::exchange(hasGaps_, false))
        closeGaps();
}

void Playback::closeGaps() {
    std::erase(clips_, nullptr);
    int index = 0;
    for (Clip* clip : clips_)
        clip->playbackIndex_ = index++;
}

void Playback::runDeferred() {
    for (const Deferred& due : std::exchange(deferred_, {}))
        if (due.clip)
            runtime().loop().trap(due.callback);
}

} // namespace solvenna::movie
