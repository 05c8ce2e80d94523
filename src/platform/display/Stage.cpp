/*
 * Turns pointer, key and text input into events on the objects of the stage, and keeps the hover,
 * press, focus and drag state between them. Moves, presses and releases all pass through
 * `movePointer`, so dragging and hover are brought up to date before a button event goes out. It
 * also decides when hidden art may show, by asking the registered preparers within limits of time
 * and number of tries.
 */
#include "platform/display/Stage.h"

#include "platform/core/Runtime.h"

#include "platform/display/render/BandPool.h"
#include "platform/display/render/Drawing.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace solvenna {

namespace {

/// How many points along each side of an object `reachablePoint` tries when its middle is no good.
constexpr int PROBES_A_SIDE = 7;

// Takes null and answers null, so `focus()` can be passed in unchecked.
TextField* asInputField(DisplayObject* object) {
    auto* field = dynamic_cast<TextField*>(object);
    return field && field->editable() ? field : nullptr;
}

bool holds(const std::vector<Weak<DisplayObject>>& list, const Weak<DisplayObject>& object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

// Lists a child before what is inside it. A hidden child is skipped with all its contents, while a
// container that turns off its children's pointer can still be listed itself.
void gatherTapListeners(const Container& container, std::vector<DisplayObject*>& found) {
    for (const auto& child : container.children()) {
        if (!child->visible())
            continue;
        if (child->listensForTaps() || asInputField(child.get()))
            found.push_back(child.get());
        if (const Container* inner = child->asContainer(); inner && inner->childrenPointerEnabled())
            gatherTapListeners(*inner, found);
    }
}

} // namespace

Stage::Stage(int width, int height) : stageWidth_(width), stageHeight_(height) {
    isStage_ = true;
}

Stage::~Stage() {
    // The cursor art is shared and may outlive the stage, so its pointer back must not remain.
    if (customCursor_)
        customCursor_->host_ = nullptr;
}

Stage::AsShown::AsShown(const DisplayObject& object) : object_(object) {}

Stage::AsShown::~AsShown() = default;

// Describes the object, then wraps it in each ancestor up to the root, replacing the ancestor's
// drawing with the one item below it, so siblings are left out. The result is kept: later calls
// return it even if the object has changed, so an AsShown serves for one round of asking.
const render::Placed& Stage::AsShown::placed() const {
    if (placed_)
        return *placed_;
    render::Placed placed = object_.describe();
    for (const DisplayObject* above = object_.parent(); above; above = above->parent()) {
        render::Placed outer = above->describe();
        outer.drawing = render::Drawing::of({std::move(placed)});
        outer.seal();
        placed = std::move(outer);
    }
    placed_ = std::make_unique<render::Placed>(std::move(placed));
    return *placed_;
}

bool Stage::prepareToShow(const DisplayObject& object) const {
    // Entries whose object is gone are dropped before the search.
    std::erase_if(asked_, [](const auto& entry) { return !entry.first; });
    const auto entry = std::ranges::find_if(asked_, [&](const auto& e) { return e.first.get() == &object; });
    const int asked = entry != asked_.end() ? entry->second : 0;
    // Every renderer that draws the stage prepares the same object, of which one description serves them all.
    const AsShown shown(object);
    // That description is of the whole stage around the object. What of it has changed since it was last described is
    // described first, a millisecond or so of it a frame, so that no frame lays out all the texts of a screen at
    // once; and those that draw the stage are asked once that is done, or once it has taken frames enough.
    const bool describes = std::ranges::any_of(preparers_, &Preparer::readsDescriptions);
    bool ready = preparers_.empty() || !describes || asked >= MOST_TIMES_DESCRIBED_AHEAD || describesAhead(object);
    // `prepare` stands before `&& ready` so that every preparer is asked, even after one has said
    // no. With the operands swapped, the others would start their work only once the first had
    // finished.
    if (ready)
        for (Preparer* preparer : preparers_)
            ready = preparer->prepare(*this, object, shown) && ready;
    // The last permitted try answers yes whatever the preparers said: with a limit of 3, the first
    // two may answer no and the third cannot. Erasing the entry makes a later showing count from
    // zero.
    if (ready || asked + 1 >= MOST_TIMES_ASKED) {
        if (entry != asked_.end())
            asked_.erase(entry);
        return true;
    }
    if (entry == asked_.end())
        asked_.emplace_back(object, 1);
    else
        ++entry->second;
    return false;
}

bool Stage::describesAhead(const DisplayObject& object) const {
    // The allowance is shared by all objects asked about in one frame, and is filled up again when
    // the frame number changes.
    if (const std::uint64_t frame = render::currentFrame(); frame != describedAheadIn_) {
        describedAheadIn_ = frame;
        describingAheadLeftMs_ = MOST_DESCRIBED_AHEAD_MS;
    }
    if (describingAheadLeftMs_ <= 0)
        return false;
    // Each has a share of its own, so that what is small, such as what shows while a screen is being made, is not
    // held up by the screen.
    const double start = render::threadProcessorTime();
    const double until = start + std::min({describingAheadLeftMs_, DESCRIBING_AHEAD_MS, roomLeftMs()});
    // Works outwards from the object and stops at the first part left unfinished; the rest waits
    // for a later call.
    bool done = object.describeAhead(until);
    for (const DisplayObject* above = object.parent(); done && above; above = above->parent())
        done = above->describeAhead(until);
    // What was really spent is taken off, so an overrun can leave less than zero, which the check
    // above treats as used up.
    describingAheadLeftMs_ -= render::threadProcessorTime() - start;
    return done;
}

double Stage::roomLeftMs() {
    // A frame whose logic has taken long already, such as the one in which a game closes, describes only the least.
    Runtime* const here = findRuntime();
    // Without a runtime no time counts as spent. The clamp leaves the least allowance even when
    // the logic has overrun its frame.
    const double soFar = here ? here->loop().logicSoFarMs() : 0;
    return std::clamp(FRAME_LOGIC_MS - soFar, LEAST_DESCRIBED_AHEAD_MS, MOST_DESCRIBED_AHEAD_MS);
}

// Adding a preparer twice has no effect. Only its address is kept, so it must be removed before it
// is destroyed.
void Stage::addPreparer(Preparer& preparer) const {
    if (std::ranges::find(preparers_, &preparer) == preparers_.end())
        preparers_.push_back(&preparer);
}

void Stage::removePreparer(Preparer& preparer) const {
    std::erase(preparers_, &preparer);
}

void Stage::resize(int width, int height) {
    if (width == stageWidth_ && height == stageHeight_)
        return;
    // The new size is stored first, so that Resize listeners read it.
    stageWidth_ = width;
    stageHeight_ = height;
    invalidate();
    dispatch(EventKind::Resize);
}

void Stage::setBackground(Color color) {
    background_ = color.withAlpha(1);
    invalidate();
}

void Stage::setFullScreen(bool fullScreen) {
    if (std::exchange(fullScreen_, fullScreen) != fullScreen)
        dispatch(EventKind::FullScreen);
}

// An object that is not shown counts as no focus, but `focus_` keeps it, so the focus comes back
// when it is shown again.
DisplayObject* Stage::focus() const {
    return focus_ && focus_->isShown() ? focus_.get() : nullptr;
}

void Stage::setFocus(DisplayObject* object) {
    DisplayObject* previous = focus_.get();
    if (object == previous)
        return;
    focus_ = object;
    if (previous)
        previous->dispatch(EventKind::FocusOut);
    // A FocusOut listener may have moved the focus elsewhere, in which case this object gets no
    // FocusIn.
    if (object && focus_ == object)
        object->dispatch(EventKind::FocusIn);
}

bool Stage::wantsTextInput() const {
    return asInputField(focus()) != nullptr;
}

Cursor Stage::cursor() const {
    if (cursorHidden_ || customCursor_)
        return Cursor::Hidden;
    // The front of `hovered_` is the innermost object. Only that one can ask for the text cursor,
    // whereas any object in the chain can ask for the hand.
    if (!hovered_.empty() && asInputField(hovered_.front().get()))
        return Cursor::Text;
    const bool hand = std::any_of(hovered_.begin(), hovered_.end(), [](const Weak<DisplayObject>& object) {
        return object && object->handCursor() && object->pointerEnabled();
    });
    return hand ? Cursor::Hand : Cursor::Arrow;
}

void Stage::setCustomCursor(Ref<DisplayObject> art) {
    if (customCursor_)
        customCursor_->host_ = nullptr;
    customCursor_ = std::move(art);
    if (customCursor_)
        customCursor_->host_ = this;
    invalidate();
    followPointer();
}

void Stage::movePointer(Point to) {
    // Coming back onto the stage counts as a move, even at the same point.
    const bool moved = !pointerInside_ || to != pointer_;
    pointer_ = to;
    pointerInside_ = true;
    // A dragged object moves before the hit test, so that the test finds it in its new place.
    followPointer();
    DisplayObject& target = targetAt(to);
    hover(&target);
    if (moved)
        target.dispatch(EventKind::PointerMove);
}

void Stage::pressPointer(Point at) {
    movePointer(at);
    // Looked up again, because listeners called by the move may have changed what lies here.
    DisplayObject& target = targetAt(at);
    pointerDown_ = true;
    pressed_ = target;
    // Pressing anything but an editable field passes null and so clears the focus.
    setFocus(asInputField(&target));
    target.dispatch(EventKind::PointerDown);
}

void Stage::releasePointer(Point at) {
    movePointer(at);
    DisplayObject& target = targetAt(at);
    // Compared before `pressed_` is reset. A click needs press and release on the same target, and
    // follows PointerUp.
    const bool clicked = pressed_ == &target;
    pointerDown_ = false;
    pressed_.reset();
    target.dispatch(EventKind::PointerUp);
    if (clicked)
        target.dispatch(EventKind::Click);
}

void Stage::tap(Point at) {
    pressPointer(at);
    releasePointer(at);
}

void Stage::turnWheel(int lines) {
    targetAt(pointer_).dispatch(
        {.kind = EventKind::Wheel, .stagePosition = pointer_, .buttonDown = pointerDown_, .wheelDelta = lines});
}

void Stage::leavePointer() {
    if (!std::exchange(pointerInside_, false))
        return;
    followPointer();
    hover(nullptr);
    dispatch(EventKind::PointerLeave);
}

void Stage::pressKey(int keyCode) {
    sendKey(EventKind::KeyDown, keyCode);
}

void Stage::releaseKey(int keyCode) {
    sendKey(EventKind::KeyUp, keyCode);
}

void Stage::sendKey(EventKind kind, int keyCode) {
    DisplayObject* target = focus() ? focus() : this;
    target->dispatch({.kind = kind, .stagePosition = pointer_, .keyCode = keyCode});
}

void Stage::enterText(std::string_view text) {
    if (TextField* field = asInputField(focus()))
        field->type(text);
}

// Tests the last pointer position again, for when the scene has changed under a resting pointer;
// no PointerMove is sent.
void Stage::refreshHover() {
    if (pointerInside_)
        hover(&targetAt(pointer_));
}

// Compares the old and new chains, each running from the innermost object up to the root. Going
// from button A to button B in one panel sends PointerOut and RollOut to A, then RollOver and
// PointerOver to B; the panel is in both chains and gets neither roll event.
void Stage::hover(DisplayObject* target) {
    if (hovered_.empty() ? !target : target && hovered_.front() == target)
        return;
    std::vector<Weak<DisplayObject>> entered;
    for (DisplayObject* object = target; object; object = object->parent())
        entered.emplace_back(object);
    // Replaced before anything is dispatched, so listeners see the new chain while the loops below
    // run over local copies.
    const auto left = std::exchange(hovered_, entered);

    if (!left.empty() && left.front())
        left.front()->dispatch(EventKind::PointerOut);
    for (const auto& object : left)
        if (object && !holds(entered, object))
            object->dispatch(EventKind::RollOut);
    // Runs backwards, so outer objects are rolled over before inner ones; RollOut goes the other
    // way.
    for (auto object = entered.rbegin(); object != entered.rend(); ++object)
        if (!holds(left, *object))
            (*object)->dispatch(EventKind::RollOver);
    if (target)
        target->dispatch(EventKind::PointerOver);
}

void Stage::beginDrag(DisplayObject& object, std::optional<Rect> limits, bool centerOnPointer) {
    // Keeps the grabbed point under the pointer: an object at (100, 50) taken at (110, 55) has the
    // offset (-10, -5), and goes to (120, 55) when the pointer reaches (130, 60). Both are in the
    // parent's space, so the object must have a parent.
    const Point offset = centerOnPointer ? Point{} : object.position() - object.parent()->pointerPosition();
    drag_ = {object, offset, limits};
    followPointer();
}

void Stage::endDrag() {
    drag_ = {};
}

void Stage::followPointer() {
    if (customCursor_) {
        customCursor_->setPosition(pointer_);
        customCursor_->setVisible(pointerInside_);
    }
    // An object taken off this stage ends its drag here, before its parent is used below.
    if (drag_.object && drag_.object->stage() != this)
        endDrag();
    if (!drag_.object)
        return;
    Point to = drag_.object->parent()->pointerPosition() + drag_.offset;
    if (const auto& limits = drag_.limits) {
        const Rect box = Matrix{}.apply(*limits); // with a negative width or height put right
        // `std::clamp` needs its lower bound to be no greater than the upper, which the corrected
        // box provides.
        to = {std::clamp(to.x, box.left(), box.right()), std::clamp(to.y, box.top(), box.bottom())};
    }
    drag_.object->setPosition(to);
}

// Falls back to the stage itself, so pointer events have a target even over empty ground.
DisplayObject& Stage::targetAt(Point point) {
    DisplayObject* target = pointerTargetAt(point);
    return target ? *target : *this;
}

std::optional<Point> Stage::reachablePoint(const DisplayObject& object) {
    if (object.stage() != this || !object.isShown())
        return std::nullopt;
    const DisplayObject* zone = object.hitArea();
    // A hit area stands in for the object's own bounds only while it is on a stage. Cutting the
    // box to the stage keeps the probes where a pointer can go.
    const Rect box = (zone && zone->stage() ? *zone : object).stageBounds().intersected(area());
    if (box.isEmpty())
        return std::nullopt;

    if (targetAt(box.center()).isWithin(object))
        return box.center();
    for (int row = 0; row < PROBES_A_SIDE; ++row) {
        for (int column = 0; column < PROBES_A_SIDE; ++column) {
            // Probes the middles of a 7 by 7 grid of cells: in a box 70 wide they lie 5, 15 and so
            // on up to 65 from its left edge.
            const Point probe{box.x + box.width * (column + 0.5) / PROBES_A_SIDE,
                              box.y + box.height * (row + 0.5) / PROBES_A_SIDE};
            if (targetAt(probe).isWithin(object))
                return probe;
        }
    }
    return std::nullopt;
}

std::vector<DisplayObject*> Stage::tappableObjects() {
    std::vector<DisplayObject*> found;
    gatherTapListeners(*this, found);
    // Drops listeners that are covered or off the stage, which the gathering does not check.
    std::erase_if(found, [this](const DisplayObject* object) { return !reachablePoint(*object); });
    return found;
}

render::SharedDrawing Stage::describeContent() const {
    render::SharedDrawing scene = Container::describeContent();
    if (!customCursor_ || !customCursor_->visible())
        return scene;
    render::Placed below = render::place(std::move(scene));
    below.fixed = false;
    // The cursor is listed after the scene, as an item of its own beside it.
    return render::Drawing::of({std::move(below), describeChild(*customCursor_)});
}

} // namespace solvenna
