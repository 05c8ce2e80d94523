// The half of DisplayObject that deals with the pointer and with events.
#include "platform/display/DisplayObject.h"
#include "platform/display/Listeners.h"
#include "platform/display/Stage.h"

namespace solvenna {

namespace {

// Relies on the order of `EventKind`: whatever is listed before `RollOver` bubbles, so `Removed`
// does and `Resize` does not. `Named` comes last and needs its own test. A new kind has to be put
// on the right side of `RollOver`.
bool bubbles(EventKind kind) {
    return kind < EventKind::RollOver || kind == EventKind::Named;
}

} // namespace

const std::string& Event::targetName() const {
    if (!target)
        throw Error("the event has no target");
    return target->name();
}

void DisplayObject::setClickable(bool clickable) {
    pointerEnabled_ = handCursor_ = clickable;
    childrenPointerEnabled_ = false;
}

void DisplayObject::setHitArea(DisplayObject* area) {
    hitArea_ = area;
}

Point DisplayObject::pointerPosition() const {
    const Stage* root = stage();
    // Off the stage, the stage's origin stands in for the pointer.
    return globalToLocal(root ? root->pointer() : Point{});
}

void DisplayObject::startDrag(std::optional<Rect> limits, bool centerOnPointer) {
    if (Stage* root = stage(); root && parent_)
        root->beginDrag(*this, limits, centerOnPointer);
}

void DisplayObject::stopDrag() {
    if (Stage* root = stage())
        root->endDrag();
}

std::optional<Point> DisplayObject::reach(Point inParent) const {
    // A scale of 0 leaves the matrix without an inverse, so no point of the parent can be mapped
    // back.
    if (!visible_ || masked_ || !matrix_.isInvertible())
        return std::nullopt;
    const Point local = matrix_.inverted().apply(inParent);
    if (mask_) {
        // Maps the mask's space to this one's; its inverse takes the point to the mask. A mask
        // squashed flat therefore lets no point through.
        const Matrix fromMask = maskMatrix();
        if (!fromMask.isInvertible() || !mask_->hasArtAt(fromMask.inverted().apply(local)))
            return std::nullopt;
    }
    return local;
}

bool DisplayObject::isHitAt(Point local) const {
    if (!hitArea_)
        return hasArtAt(local);
    // A hit area without a parent is placed by its own matrix, as if it were a child of this
    // object.
    const Matrix fromArea = hitArea_->parent_ ? hitArea_->matrixTo(*this) : hitArea_->matrix_;
    return fromArea.isInvertible() && hitArea_->hasArtAt(fromArea.inverted().apply(local));
}

DisplayObject* DisplayObject::pointerTargetAt(Point local) {
    if (!pointerEnabled_ || !isHitAt(local))
        return nullptr;
    // Any of these makes the object a target of its own. Otherwise the hit is credited to the
    // parent: a bitmap without listeners inside a button yields the button. Without a parent the
    // result is null.
    const bool standsAlone = handCursor_ || listensForTaps() || hasListener(EventKind::RollOver) ||
                             hasListener(EventKind::PointerOver) || hasListener(EventKind::PointerMove);
    return standsAlone ? this : parent_;
}

Listeners& DisplayObject::listeners() {
    // Made on first use, so objects nobody listens to carry only a null pointer, which
    // `hasListener` and `notify` test for.
    if (!listeners_)
        listeners_ = std::make_unique<Listeners>();
    return *listeners_;
}

Connection DisplayObject::on(EventKind kind, Owner owner, EventHandler handler, EventPhase phase) {
    return listeners().add(kind, {}, phase, owner, std::move(handler));
}

Connection DisplayObject::on(std::string_view type, Owner owner, EventHandler handler, EventPhase phase) {
    return listeners().add(EventKind::Named, type, phase, owner, std::move(handler));
}

void DisplayObject::off(EventKind kind, Owner owner) {
    listeners().cancel(owner, kind, {});
}

void DisplayObject::off(std::string_view type, Owner owner) {
    listeners().cancel(owner, EventKind::Named, type);
}

void DisplayObject::off(Owner owner) {
    listeners().cancel(owner, std::nullopt, {});
}

bool DisplayObject::hasListener(EventKind kind) const {
    return listeners_ && listeners_->has(kind);
}

bool DisplayObject::listensForTaps() const {
    return hasListener(EventKind::Click) || hasListener(EventKind::PointerDown) || hasListener(EventKind::PointerUp);
}

void DisplayObject::raise(std::string type, std::string data, bool bubbles) {
    dispatch({.kind = EventKind::Named, .type = std::move(type), .data = std::move(data), .bubbles = bubbles});
}

void DisplayObject::dispatch(EventKind kind) {
    // `Event::bubbles` defaults to true, so it is set from the kind here; a `RollOver` would
    // otherwise climb to the ancestors.
    Event event{.kind = kind, .bubbles = bubbles(kind)};
    if (const Stage* root = stage()) {
        event.stagePosition = root->pointer();
        event.buttonDown = root->isPointerDown();
    }
    dispatch(std::move(event));
}

void DisplayObject::dispatch(Event event) {
    event.target = this;
    event.stopped = false;

    // The route is fixed first, since a listener may take the tree apart.
    std::vector<DisplayObject*> ancestors;
    // Nearest ancestor first, and only those listening for this kind now. One that gains its first
    // such listener during the event is not told.
    for (DisplayObject* object = parent_; object; object = object->parent_)
        if (object->hasListener(event.kind))
            ancestors.push_back(object);

    // Walks the list backwards, from the top down. For a button in a panel on the stage, the order
    // is stage, panel, button, then panel and stage again if the event bubbles.
    for (auto object = ancestors.rbegin(); object != ancestors.rend(); ++object)
        (*object)->notify(event, EventPhase::Capture);
    // A capture listener that stops the event also prevents the object's built-in reaction.
    // Listeners on the target run too late for that.
    if (!event.stopped)
        react(event);
    notify(event, EventPhase::Bubble);
    if (event.bubbles)
        for (DisplayObject* object : ancestors)
            object->notify(event, EventPhase::Bubble);
}

void DisplayObject::notify(Event& event, EventPhase phase) {
    // Tested afresh for each object, which is how a stop in one object's listeners silences all
    // that follow on the route.
    if (!listeners_ || event.stopped)
        return;
    event.currentTarget = this;
    listeners_->notify(event, phase);
}

} // namespace solvenna
