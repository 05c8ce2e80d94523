/*
 * A press on the target starts a drag, and listeners on the stage then move the target until the
 * release. Those listeners have a scope of their own, drag_, so ending a drag leaves the press
 * listener in place for the next one.
 */
#include "engine/basecore/CDraggable.h"

#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace solvenna::engine {

namespace {

// A text field that can't be edited doesn't count, so a window can be dragged by its labels.
bool takesItsOwnPresses(const DisplayObject& pressed) {
    const auto* field = pressed.as<TextField>();
    return pressed.as<Button>() || (field && field->editable());
}

/// How far a stretch must move to lie within 0 and `limit`. Its start wins when it is too long.
double shiftInto(double start, double end, double limit) {
    // With a limit of 800, a stretch from -30 to 170 moves by 30, and one from 700 to 900 by -100.
    return start < 0 ? -start : std::min(limit - end, 0.0);
}

} // namespace

CDraggable::CDraggable(int id, DisplayObject& target, double width, double height)
    : id_(id), target_(target), width_(width), height_(height) {
    target.onPress(this, [this](const Event& press) {
        if (enabled_ && (press.target == target_.get() || !takesItsOwnPresses(*press.target)))
            beginDrag(press.stagePosition);
    });
}

void CDraggable::beginDrag(Point pointer) {
    Stage* stage = target_->stage();
    if (!stage)
        return;
    // Keeps the grip point: a target at 100 pressed at 130 gives -30, so a pointer at 150 puts it
    // at 120.
    offset_ = target_->position() - pointer;
    drag_.cancelAll();
    stage->on(EventKind::PointerMove, drag_, [this](const Event& move) { follow(move.stagePosition); });
    stage->onRelease(drag_, [this] { drag_.cancelAll(); });
}

void CDraggable::follow(Point pointer) {
    target_->setPosition(pointer + offset_);
    // Read after the move, because the shift corrects the new place.
    const Rect bounds = target_->bounds();
    target_->moveBy(shiftInto(bounds.left(), bounds.right(), width_),
                    shiftInto(bounds.top(), bounds.bottom(), height_));
}

void CDraggable::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled)
        drag_.cancelAll();
}

int CDraggable::ProcessMessage(const Envelope& msg) {
    if (isFor(id_, msg, SET_ENABLED_ID) || isFor(id_, msg, SET_DISABLED_ID))
        setEnabled(msg.is(SET_ENABLED_ID));
    else if (isFor(id_, msg, REMOVE_ID))
        RemoveSelf();
    else
        return 0;
    return 1;
}

} // namespace solvenna::engine
