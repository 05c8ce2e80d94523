/*
 * Compares the clip's label with the stop label at each frame start, then stops or redirects the
 * clip before running the pending action.
 */
#include "engine/games/blocks/LabelWatch.h"

#include "platform/core/Loop.h"

namespace solvenna::engine {

LabelWatch::LabelWatch(Clip& clip) : clip_(clip) {
    onFrameStart(this, [this] { check(); });
}

void LabelWatch::setLabels(std::string stop, std::string jump) {
    stop_ = std::move(stop);
    jump_ = std::move(jump);
}

void LabelWatch::check() {
    if (stop_.empty() || clip_->currentFrameLabel() != stop_)
        return;
    if (jump_.empty())
        clip_->stop();
    else
        clip_->gotoAndPlay(jump_);
    // Emptied before the call, so that an action which itself calls `then` keeps its new
    // successor.
    const OwnedCallback<> action = std::exchange(pending_, {});
    action();
}

} // namespace solvenna::engine
