/*
 * Turns pointer events into a state, and draws and measures the look of that state. A look points
 * back to its button through host_ and not parent_, so changes in its art climb to the button.
 * Where there is art to hit is asked of hit_, whatever the state.
 */
#include "platform/display/Button.h"

#include "platform/display/render/Drawing.h"

namespace solvenna {

Button::Button(Ref<DisplayObject> up, Ref<DisplayObject> over, Ref<DisplayObject> down, Ref<DisplayObject> hit)
    : hit_(hit ? hit : up) {
    over = over ? over : up;
    looks_ = {up, over, down ? down : over};
    for (const auto& art : looks_)
        art->host_ = this;
    setHandCursor(true);
}

Button::~Button() {
    // Another button may have taken over the same art since; its claim must stay.
    for (const auto& art : looks_)
        if (art->host_ == this)
            art->host_ = nullptr;
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    setHandCursor(enabled);
    show(state_);
}

void Button::show(State state) {
    // setEnabled(false) relies on this: it passes the current state back in, and a pressed button
    // returns to Up.
    if (!enabled_)
        state = State::Up;
    if (std::exchange(state_, state) != state)
        invalidate();
}

void Button::react(const Event& event) {
    switch (event.kind) {
    case EventKind::PointerDown: show(State::Down); break;
    case EventKind::PointerUp:
    case EventKind::PointerOver: show(State::Over); break;
    case EventKind::PointerOut: show(State::Up); break;
    default: break;
    }
}

Rect Button::contentBounds(const Matrix& matrix, Extent extent) const {
    const DisplayObject& art = look(state_);
    return art.boundsThrough(art.matrix().then(matrix), extent);
}

bool Button::hasArtAt(Point local) const {
    return hit_->matrix().isInvertible() && hit_->hasArtAt(hit_->matrix().inverted().apply(local));
}

DisplayObject* Button::pointerTargetAt(Point local) {
    return pointerEnabled() && isHitAt(local) ? this : nullptr;
}

render::SharedDrawing Button::describeContent() const {
    const DisplayObject& art = look(state_);
    return art.visible() ? render::Drawing::of({describeChild(art)}) : nullptr;
}

} // namespace solvenna
