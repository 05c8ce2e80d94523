/*
 * Moves one figure through its clip's labelled frames and tracks its position, its visibility and
 * whether an animation is running. A transform requested during a move is remembered and tried
 * when the move ends. The position changes as soon as a move or hide starts, ahead of the picture.
 */
#include "engine/games/features/collect/chests/blenhook/FeatureSymbol.h"

#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna::engine::blenhook {

namespace {

constexpr std::string_view LABEL_POSITION_PREFIX = "pos";
constexpr std::string_view LABEL_END_POSTFIX = "_end";
constexpr std::string_view TRANSFORM = "transform";
constexpr std::string_view HIDE = "hide";
constexpr int FRAME_REGULAR_SPINS = 1;
constexpr int FRAME_FREE_SPINS = 2;

std::string positionLabel(int position) {
    return concat(LABEL_POSITION_PREFIX, std::min(position, FeatureSymbol::MAX_POSITION));
}

} // namespace

FeatureSymbol::FeatureSymbol(Clip& clip, int multiplier) : clip_(clip), multiplier_(multiplier) {
    setPosition(0);
}

void FeatureSymbol::setPosition(int position) {
    position_ = std::min(position, MAX_POSITION);
    clip_->gotoAndStop(positionLabel(position));
}

void FeatureSymbol::setHidden(bool hidden) {
    hidden_ = hidden;
    clip_->setVisible(!hidden);
    if (!hidden)
        playing_ = transformWaiting_ = false;
}

void FeatureSymbol::move(Callback onEnd) {
    if (position_ >= MAX_POSITION)
        return setPosition(0);
    // Taken before the increment, so from position 2 the clip plays pos2 to pos3 while position()
    // already reports 3.
    const std::string from = positionLabel(position_);
    ++position_;
    playing_ = true;
    clip_->playFromTo(from, positionLabel(position_), this, [this, onEnd = std::move(onEnd)] { endMove(onEnd); });
}

void FeatureSymbol::endMove(Callback onEnd) {
    playing_ = false;
    // Cleared before the call, since transform() returns at once while the flag is set; playing_
    // must be false by now too, or the request would be queued again.
    if (std::exchange(transformWaiting_, false))
        transform();
    if (onEnd)
        onEnd();
}

void FeatureSymbol::transform() {
    if (transformWaiting_)
        return;
    if (playing_) {
        transformWaiting_ = true;
        return;
    }
    // A request that waited out a move from 3 to 4 is dropped here; one from 5 to 6 goes on.
    if (position_ != MAX_POSITION)
        return;
    playing_ = true;
    clip_->playFromTo(TRANSFORM, concat(TRANSFORM, LABEL_END_POSTFIX), this, [this] { playing_ = false; });
    clip_->raise(std::string(EVENT_TRANSFORM));
}

void FeatureSymbol::setTransformed() {
    clip_->gotoAndStop(concat(TRANSFORM, LABEL_END_POSTFIX));
    clip_->raise(std::string(EVENT_TRANSFORM));
}

void FeatureSymbol::hideAnimation() {
    hidden_ = true;
    position_ = 0;
    playing_ = transformWaiting_ = false;
    // The clip stays visible until the hide frames end, then rests at pos0.
    clip_->playFromTo(HIDE, concat(HIDE, LABEL_END_POSTFIX), this, [this] {
        clip_->gotoAndStop(positionLabel(0));
        clip_->setVisible(false);
    });
}

void FeatureSymbol::setMultiplier(bool isFreeRotating) {
    clip_->child<Clip>("mcMultiplier").gotoAndStop(isFreeRotating ? FRAME_FREE_SPINS : FRAME_REGULAR_SPINS);
}

bool FeatureSymbol::isTransformed() const {
    return clip_->currentFrameLabel() == concat(TRANSFORM, LABEL_END_POSTFIX);
}

} // namespace solvenna::engine::blenhook
