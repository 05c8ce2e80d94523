#include "engine/games/features/movingwild/MovingWild.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/loader/ResourcesManager.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

Clip& innerOf(const Clip& clip) {
    return clip.child<Clip>(MovingWild::MC_INNER);
}

/// An instance of the clip that has its inner clip, or an error that names what is missing.
Ref<Clip> takeClip(std::string_view name, int poolIndex) {
    Clip& clip = asset(name, poolIndex);
    innerOf(clip);
    return &clip;
}

} // namespace

MovingWild::MovingWild(const MovingWildLook& look, Container& layer, const EventDispatcher& events,
                       std::vector<Point> reelPositions, int poolIndex, int bonusId)
    : wild_(takeClip(look.wild, poolIndex)),
      walkLeft_(takeClip(look.walkLeft, poolIndex)),
      walkRight_(look.walkRight == look.walkLeft ? walkLeft_ : takeClip(look.walkRight, poolIndex)),
      direction_(look.direction),
      layer_(layer),
      events_(events),
      reelPositions_(std::move(reelPositions)),
      bonusId_(bonusId) {}

void MovingWild::checkArt(const MovingWildLook& look) {
    for (const std::string& name : {look.wild, look.walkLeft, look.walkRight})
        innerOf(asset(name));
    asset(look.wild).resolve(LABEL_LOOP_START);
}

int MovingWild::stepDirection() const {
    if (direction_ != 0)
        return direction_;
    return shared().IsFreeRotating ? -1 : 1;
}

void MovingWild::step() {
    reelId_ += stepDirection();
    if (reelId_ < 0 || reelId_ >= reels())
        return hide();
    needToMove_ = true;
}

// The layer

/// Each clip is this figure's own instance, so the only place where it may already lie is the layer.
void MovingWild::putOn(Clip& clip, std::optional<int> index) {
    if (clip.parent() == &layer_)
        return;
    if (index)
        placeAt(this, layer_, clip, *index);
    else
        place(this, layer_, clip);
}

std::optional<int> MovingWild::takeOff(Clip& clip) {
    if (clip.parent() != &layer_)
        return std::nullopt;
    const int index = layer_.indexOf(clip);
    layer_.removeChild(clip);
    return index;
}

// Standing

void MovingWild::show(bool waitingForLoopCommand) {
    if (reelId_ < 0)
        return;
    isHidden_ = false;
    putOn(*wild_);
    isWaitingForLoopCommand_ = waitingForLoopCommand;
    wild_->setPosition(placeOf(reelId_));
    wild_->gotoAndPlay(1);
    innerOf(*wild_).gotoAndPlay(1);
    intro_.replace(wild_->onFrame(LABEL_INTRO_END, this, [this] {
        wild_->stop();
        onIntroEnd();
    }));
    isShowingIntro_ = true;
}

/// A figure that joins others stands still until their next loop end, so that all of them loop in step.
void MovingWild::onIntroEnd() {
    isShowingIntro_ = false;
    if (isWaitingForLoopCommand_)
        loop();
    else
        isWaitingForLoopCommand_ = true;
    events_.dispatchEvent(EVENT_INTRO_WAS_SHOWN);
}

void MovingWild::restore() {
    if (reelId_ < 0)
        return;
    isHidden_ = false;
    putOn(*wild_);
    wild_->setPosition(placeOf(reelId_));
    runLoopCycle();
}

void MovingWild::loop() {
    isWaitingForLoopCommand_ = false;
    if (needToMove_)
        walk();
    else
        runLoopCycle();
}

void MovingWild::runLoopCycle() {
    wild_->gotoAndStop(LABEL_LOOP_START);
    Clip& inner = innerOf(*wild_);
    inner_.replace(playInner(inner, inner.totalFrames(), [this] { onLoopEnd(); }));
}

void MovingWild::onLoopEnd() {
    if (needToMove_)
        walk();
    else
        runLoopCycle();
    events_.dispatchEvent(EVENT_LOOP_WAS_ENDED);
}

Connection MovingWild::playInner(Clip& clip, int frames, Callback onEnd) {
    clip.gotoAndStop(1);
    return tween(this, clip, Frames{static_cast<double>(frames)}).frame(clip.totalFrames()).linear().then(onEnd);
}

// Walking

/// The walk clip takes the figure's place in the layer, at the reel that it leaves, and gives it back at the next.
void MovingWild::walk() {
    isMoving_ = true;
    needToMove_ = false;
    Clip& walking = stepDirection() < 0 ? *walkLeft_ : *walkRight_;
    const Point from = wild_->position();
    putOn(walking, takeOff(*wild_));
    walking.setPosition(from);
    walking.gotoAndStop(1);
    Clip& inner = innerOf(walking);
    const int frames = shared().isTurbo ? inner.totalFrames() / 2 : inner.totalFrames();
    inner_.replace(playInner(inner, frames, [this] { onWalkEnd(); }));
    events_.dispatchEvent(EVENT_START_MOVING);
}

void MovingWild::onWalkEnd() {
    needToMove_ = false;
    isMoving_ = false;
    std::optional<int> place = takeOff(*walkLeft_);
    if (!place)
        place = takeOff(*walkRight_);
    putOn(*wild_, place);
    wild_->setPosition(placeOf(reelId_));
    runLoopCycle();
    events_.dispatchEvent(EVENT_MOVING_COMPLETE);
}

// Leaving

/// A figure sent away in its intro still reports the intro's end, which a win display held for it waits for.
void MovingWild::hide(bool immediately) {
    inner_.cancel();
    innerOf(*wild_).stop();
    resetState();
    isHidden_ = false;
    isHiding_ = true;
    const auto vanish = [this] {
        resetState();
        takeOff(*wild_);
        wild_->setAlpha(1);
    };
    if (immediately) {
        fade_.cancel();
        vanish();
    } else {
        fade_.replace(tween(this, *wild_, DELAY_TO_HIDE_WILD).alpha(0).then(vanish));
    }
    events_.dispatchEvent(EVENT_START_HIDING);
}

void MovingWild::updatePosY(double y) {
    wild_->setY(y);
}

void MovingWild::resetState() {
    reelId_ = -1;
    isHidden_ = true;
    isHiding_ = isShowingIntro_ = needToMove_ = isMoving_ = isWaitingForLoopCommand_ = canMoveWithReel_ = false;
}

} // namespace solvenna::engine
