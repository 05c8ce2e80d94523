/*
 * Moves a pick target by tweening the frame number of its clip. addListeners arms it for one pick,
 * and the click disarms it before the index is reported. enter is the gate between states: it
 * refuses a repeat and cuts whatever was moving the clip, after which raise, lower or playRun can
 * start the next movement. raise and lower both go through tweenFrameTo, which takes its time from
 * the distance.
 */
#include "engine/games/blocks/FrameTweenTarget.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"

#include <cstdlib>

namespace solvenna::engine {

FrameTweenTarget::FrameTweenTarget(Clip& clip, int index, TargetPoses poses, std::string hitArea)
    : clip_(clip), index_(index), poses_(std::move(poses)), hitArea_(std::move(hitArea)) {
    clip.stop();
}

FrameTweenTarget::~FrameTweenTarget() = default;

void FrameTweenTarget::addListeners(PickHandler onPick) {
    // Earlier listeners go first, so that arming the target twice does not report one click twice.
    clip_->off(this);
    clip_->setClickable();
    clip_->setChildrenPointerEnabled(false);
    if (DisplayObject* area = hitArea_.empty() ? nullptr : clip_->find(hitArea_))
        clip_->setHitArea(area);
    clip_->onClick(this, [this, onPick = std::move(onPick)] {
        const PickHandler handler = onPick; // taking the listeners off ends this one too
        removeListeners();
        if (handler)
            handler(index_);
    });
    if (shared().isWeb()) {
        clip_->onRollOver(this, [this] { onOver(); });
        clip_->onRollOut(this, [this] { onOut(); });
    }
}

void FrameTweenTarget::removeListeners() {
    clip_->off(this);
    clip_->setClickable(false);
    clip_->setPointerEnabled(false);
}

void FrameTweenTarget::onOver() {
    if (!enter(OVER))
        return;
    raise();
    clip_->raise(EVENT_OVER);
}

void FrameTweenTarget::onOut() {
    if (enter(OUT))
        lower();
}

bool FrameTweenTarget::enter(std::string_view state) {
    if (state == state_)
        return false;
    state_ = state;
    clip_->stop();
    // Drops what the last state still waited for, so that its ending can't run within the new one.
    // Callbacks for the new state are therefore registered after enter.
    clip_->cancelCallbacks(this);
    killTweensOf(*clip_);
    return true;
}

int FrameTweenTarget::frameOfPose(const Frame& pose, int fallback) const {
    // The fallback serves only a label that the clip lacks; a pose given as a number goes straight
    // to resolve.
    if (pose.isLabel())
        return clip_->hasLabel(pose.label()) ? clip_->frameOf(pose.label()) : fallback;
    return clip_->resolve(pose);
}

void FrameTweenTarget::raise(Callback onEnd) {
    tweenFrameTo(frameOfPose(poses_.over, clip_->totalFrames()), Ease::QuadOut, std::move(onEnd));
}

void FrameTweenTarget::lower(Callback onEnd) {
    tweenFrameTo(frameOfPose(poses_.up, 1), Ease::QuadOut, std::move(onEnd));
}

void FrameTweenTarget::tweenFrameTo(const Frame& goal, Ease ease, Callback onEnd, Callback onStep) {
    const int target = clip_->resolve(goal);
    // From frame 6 to 18 this gives 12 display frames. A rise from 1 that is cut at 10 sinks back
    // in 9, so the pace stays the same.
    const int frames = std::abs(target - clip_->currentFrame());
    tween(this, *clip_, Frames{static_cast<double>(frames)})
        .frame(target)
        .ease(ease)
        .onStep([onStep = std::move(onStep)] {
            if (onStep)
                onStep();
        })
        .then([onEnd = std::move(onEnd)] {
            if (onEnd)
                onEnd();
        });
}

void FrameTweenTarget::playRun(const Frame& from, const Frame& to, Callback onEnd) {
    clip_->playFromTo(from, to, this, [onEnd = std::move(onEnd)] {
        if (onEnd)
            onEnd();
    });
}

void FrameTweenTarget::atLabel(std::string_view label, Callback callback) {
    clip_->onFrame(std::string(label), this, std::move(callback));
}

} // namespace solvenna::engine
