/*
 * Combines a pointer state with an on or off value and shows both as one frame of a clip. Pointer
 * events pass through follow, clicks through click, and both end in redraw, as do setEnable and
 * setOn. After dispose the clip reference is empty, so the setters change values without drawing.
 */
#include "engine/slot/ui/ToggleClip.h"

#include "platform/core/Strings.h"

namespace solvenna::engine {

ToggleClip::ToggleClip(Clip& clip, bool on, RestingLook underPointer, std::function<void(bool)> onToggled)
    : clip_(clip), on_(on), underPointer_(underPointer), onToggled_(std::move(onToggled)) {}

void ToggleClip::init() {
    clip_->setClickable();
    redraw();
    if (DisplayObject* hit = clip_->find(HIT_ZONE)) {
        hit->setVisible(false);
        clip_->setHitArea(hit);
    }
    clip_->on(EventKind::PointerOver, listening_, [this] {
        // Recorded even while disabled, when follow ignores the event, so that redraw knows where
        // the pointer is once the button is enabled.
        pointerOver_ = true;
        follow(STATE_OVER);
    });
    clip_->on(EventKind::PointerOut, listening_, [this] {
        pointerOver_ = false;
        follow(STATE_UP);
    });
    clip_->onPress(listening_, [this] { follow(STATE_DOWN); });
    clip_->onRelease(listening_, [this] { follow(STATE_UP); });
    clip_->onClick(listening_, [this] { click(); });
}

void ToggleClip::setEnable(bool enabled) {
    state_ = enabled ? STATE_UP : STATE_DIS;
    if (clip_)
        clip_->setClickable(enabled);
    redraw();
}

void ToggleClip::setVisible(bool visible) {
    if (clip_)
        clip_->setVisible(visible);
}

void ToggleClip::dispose() {
    listening_.close();
    clip_.reset();
}

void ToggleClip::setOn(bool on) {
    on_ = on;
    redraw();
}

void ToggleClip::follow(std::string_view state) {
    if (!isEnable())
        return;
    state_ = state;
    redraw();
}

void ToggleClip::click() {
    if (!isEnable())
        return;
    // The value changes before the callback, so the handler may overrule it with setOn.
    setOn(!on_);
    onToggled_(on_);
}

void ToggleClip::redraw() {
    if (!clip_)
        return;
    // Enabled or released under the pointer, an "up" button that is on shows "overOn" with
    // RestingLook::Over, and "upOn" with RestingLook::Up.
    const bool hovered = state_ == STATE_UP && pointerOver_ && underPointer_ == RestingLook::Over;
    clip_->gotoAndStop(concat(hovered ? STATE_OVER : state_, on_ ? "On" : "Off"));
}

} // namespace solvenna::engine
