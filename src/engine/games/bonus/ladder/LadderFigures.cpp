/*
 * Each figure holds one clip, and a reaction is a run between two places on it that are found by
 * label.
 */
#include "engine/games/bonus/ladder/LadderFigures.h"

#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

constexpr std::string_view END_SUFFIX = "_end";
constexpr std::string_view END_PREFIX = "end";

} // namespace

DJ::DJ(Clip& clip) : clip_(clip) {
    play(IDLE);
}

void DJ::play(const std::string& label) {
    const std::string end = concat(label, END_SUFFIX);
    // The loop needs both "idle" and "idle_end"; without either, the label goes to the single run
    // below.
    if (label == IDLE && clip_->hasLabel(label) && clip_->hasLabel(end))
        return clip_->loop(label, end);
    clip_->playFromTo(label, end, this, {});
}

Bacterium::Bacterium(const Container& stage) : clip_(stage.child<Clip>("mcBacterium")) {
    clip_->stop();
}

void Bacterium::play(bool isWin) {
    const std::string start = isWin ? "good" : "bad";
    const int from = clip_->frameOf(start);
    for (const FrameLabel& label : clip_->labels()) {
        // With "good" on frame 10 and end labels on 5 and 20, the run goes from 10 to 20.
        if (from != 0 && label.frame > from && label.name.starts_with(END_PREFIX)) {
            clip_->playFromTo(start, label.frame, this, {});
            return;
        }
    }
    // Art without the reaction or its end plays nothing, and says so.
    skipWait(concat(clip_->path(), " reaction ", start), this, {});
}

} // namespace solvenna::engine
