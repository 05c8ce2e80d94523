#include "engine/slot/view/ToggleAni.h"

#include "engine/Tweens.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

constexpr Seconds SLIDE_TIME = 0.3s;

} // namespace

ToggleAni::ToggleAni(Clip& clip, Callback onComplete) : clip_(clip), onComplete_(std::move(onComplete)) {}

void ToggleAni::show() {
    reset();
    clip_->gotoAndStop(1);
    findParts();
    clip_->playTo("open", showing_, [this] { clip_->onPress(showing_, [this] { beginDrag(); }); });
}

void ToggleAni::hide() {
    showing_.cancelAll();
    moving_.cancelAll();
    clip_->setInputEnabled(false);
    clip_->playToEnd(showing_, [this] {
        reset();
        clip_->removeFromParent();
    });
}

void ToggleAni::setPosition(double y) {
    knob_->setY(y);
    mask_->setY(y);
}

void ToggleAni::findParts() {
    auto& toggle = clip_->child<Container>("toggle");
    toggle.setChildrenPointerEnabled(false);
    knob_ = toggle.child("switcher");
    mask_ = toggle.child("toggle_mask");
    startY_ = knob_->y();
    endY_ = toggle.child("endPos").y();
}

void ToggleAni::beginDrag() {
    moving_.cancelAll();
    Container& surface = *clip_->parent();
    surface.on(EventKind::PointerMove, moving_, [this, pressY = surface.pointerPosition().y](const Event& event) {
        drag(event.currentTarget->pointerPosition().y - pressY);
    });
    // The finger may be lifted anywhere, also beside the reels.
    surface.stage()->onRelease(moving_, [this] { slideTo(startY_); });
}

void ToggleAni::drag(double distance) {
    if (distance > 0)
        setPosition(std::min(startY_ + distance, endY_));
    if (distance <= (endY_ - startY_) / 2)
        return;
    showing_.cancelAll();
    slideTo(endY_, [this] {
        onComplete_();
        hide();
    });
}

void ToggleAni::slideTo(double y, Callback then) {
    moving_.cancelAll();
    tween(moving_, SLIDE_TIME).range(position(), y, [this](double at) { setPosition(at); }).then(std::move(then));
}

void ToggleAni::reset() {
    showing_.cancelAll();
    moving_.cancelAll();
    clip_->setInputEnabled(true);
    if (knob_)
        setPosition(startY_);
}

} // namespace solvenna::engine
