/*
 * Keeps a running count of losses and moves the clip to its label: after one loss, add(2, false)
 * jumps to "fail3". The count grows even where the label is missing.
 */
#include "engine/games/bonus/pick/drossel/FailsCounter.h"

#include "platform/core/Strings.h"

namespace solvenna::engine::drossel {

FailsCounter::FailsCounter(Clip& clip) : clip_(clip) {
    clip.gotoAndStop(1);
}

void FailsCounter::add(int count, bool animated) {
    fails_ += count;
    const std::string label = concat("fail", fails_);
    if (!clip_->hasLabel(label))
        return;
    if (animated)
        clip_->playTo(label, this, {});
    else
        clip_->gotoAndStop(label);
}

} // namespace solvenna::engine::drossel
