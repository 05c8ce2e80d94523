/*
 * Keeps the links between parents and children in step, and walks them for lookup, bounds, hits
 * and drawing. Code and timelines both add through attach and remove through detach, which send
 * the events; By decides whether childAdded or childRemoved runs too. Listeners run in the middle
 * of both and may change the tree, so the code after a dispatch asks again for parent_ or the
 * stage. An object has one parent at a time: attach first takes it out of the old one.
 */
#include "platform/display/Container.h"

#include "platform/display/Stage.h"
#include "platform/display/render/Drawing.h"

#include <fmt/core.h>
#include <limits>

namespace solvenna {

namespace {

std::string nameInErrors(const DisplayObject& object) {
    const std::string path = object.path();
    return path.empty() ? "an unnamed " + typeName(typeid(object)) : "'" + path + "'";
}

} // namespace

Container::Container() {
    isContainer_ = true;
}

Container::~Container() {
    // Others may still hold a Ref to a child, and its parent_ would dangle.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

bool Container::becomeInertLeaf() {
    if (typeid(*this) != typeid(Container) || !holdsNothingOfOthers())
        return false;
    letGoOfChildren();
    return true;
}

void Container::letGoOfChildren() {
    for (const auto& child : children_)
        child->parent_ = nullptr;
    // The children whose last owner this was are freed next, in this same pass.
    children_.clear();
}

// The index is checked before any removal. For an object that is already a child the end lies one
// lower: with three children, index 3 passes the check and becomes 2. Such a child is reordered
// without Removed or Added events.
void Container::insert(DisplayObject& child, std::optional<int> index) {
    if (isWithin(child) || child.isStage_)
        throw Error(fmt::format("{} cannot be put inside {}", nameInErrors(child), nameInErrors(*this)));
    if (index)
        requireIndex(*index, numChildren());
    if (child.parent_ == this) {
        setChildIndex(child, std::min(index.value_or(numChildren()), numChildren() - 1));
        return;
    }
    attach(child, index.value_or(std::numeric_limits<int>::max()), By::Code);
}

void Container::placeChild(DisplayObject& child, int index) {
    attach(child, index, By::Timeline);
}

// The index is clamped after the old parent has let go, because listeners may have changed the
// list meanwhile. Leaving another container counts as code there, so that one's childRemoved runs
// even when a timeline takes the child.
void Container::attach(DisplayObject& child, int index, By by) {
    // A listener that hears of the removal may put the child somewhere else again.
    while (child.parent_)
        child.parent_->detach(child, child.parent_ == this ? by : By::Code);

    children_.emplace(children_.begin() + std::clamp(index, 0, numChildren()), child);
    child.parent_ = this;
    child.invalidatePlacement();
    if (by == By::Code)
        childAdded(child);

    child.dispatch(EventKind::Added);
    if (child.stage())
        announce(child, EventKind::AddedToStage);
}

// Events go out while the child is still attached, so listeners can see its old parent. A listener
// that removes the child enters here again, skips the events and completes the removal; the outer
// call then finds parent_ changed and returns, so the hook runs once.
void Container::detach(DisplayObject& child, By by) {
    // Listeners commonly dispose of the child, which removes it once more: that removal must be silent.
    if (!std::exchange(child.leaving_, true)) {
        try {
            child.dispatch(EventKind::Removed);
            if (child.parent_ == this && stage())
                announce(child, EventKind::RemovedFromStage);
        } catch (...) {
            // Left set, the flag would silence the events of later removals.
            child.leaving_ = false;
            throw;
        }
        child.leaving_ = false;
    }
    if (child.parent_ != this)
        return;

    // Reaches the old parent through parent_, so it must precede the reset.
    child.invalidatePlacement();
    child.parent_ = nullptr;
    children_.erase(children_.begin() + indexOf(child));
    if (by == By::Code)
        childRemoved(child);
}

void Container::announce(DisplayObject& object, EventKind kind) {
    // Gathered first, so that what a listener adds hears of the stage once, and not again from this walk.
    std::vector<DisplayObject*> audience;
    // An object joins the audience when it or one of its ancestors listens for this kind, so
    // subtrees without listeners cost no dispatch.
    const auto gather = [&](const auto& self, DisplayObject& next, bool overheard) -> void {
        overheard = overheard || (next.parent_ && next.parent_->hasListener(kind));
        if (overheard || next.hasListener(kind))
            audience.push_back(&next);
        if (const Container* container = next.asContainer())
            for (const auto& child : container->children_)
                self(self, *child, overheard);
    };
    bool overheard = false;
    for (const Container* above = object.parent_; above && !overheard; above = above->parent_)
        overheard = above->hasListener(kind);
    gather(gather, object, overheard);

    // An earlier listener may have taken an object off the stage again, and AddedToStage would
    // then be untrue for it.
    for (DisplayObject* listener : audience)
        if (kind == EventKind::RemovedFromStage || listener->stage())
            listener->dispatch(kind);
}

void Container::unplaceChild(DisplayObject& child) {
    if (child.parent_ == this)
        detach(child, By::Timeline);
}

void Container::removeChild(DisplayObject& child) {
    requireChild(child);
    detach(child, By::Code);
}

Ref<DisplayObject> Container::removeChildAt(int index) {
    Ref<DisplayObject> child = requireChildAt(index);
    detach(*child, By::Code);
    return child;
}

void Container::removeAllChildren() {
    // Walks a copy, because detach shrinks the list, and skips children that a listener has
    // already moved elsewhere.
    for (const auto& child : std::vector(children_))
        if (child->parent_ == this)
            detach(*child, By::Code);
}

void Container::setChildIndex(DisplayObject& child, int index) {
    requireChild(child);
    requireIndex(index, numChildren() - 1);
    const auto from = children_.begin() + indexOf(child);
    const auto to = children_.begin() + index;
    // Of A B C D, moving A to 2 rotates the first three and gives B C A D; moving D to 1 rotates
    // the last three and gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    if (from != to)
        invalidate();
    childMoved(child);
}

int Container::indexOf(const DisplayObject& child) const {
    const auto found = std::find(children_.begin(), children_.end(), &child);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void Container::requireChild(const DisplayObject& child) const {
    if (child.parent_ != this)
        throw Error(fmt::format("{} is not a child of {}", nameInErrors(child), nameInErrors(*this)));
}

void Container::requireIndex(int index, int last) const {
    if (index < 0 || index > last)
        throw Error(
            fmt::format("index {} is outside the {} children of {}", index, numChildren(), nameInErrors(*this)));
}

DisplayObject& Container::requireChildAt(int index) const {
    requireIndex(index, numChildren() - 1);
    return *children_[static_cast<std::size_t>(index)];
}

DisplayObject* Container::findName(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name)
            return child.get();
    return nullptr;
}

// Splits at the first dot and descends, then tries the whole path as one name. For "1.50" it looks
// for "50" inside a child "1", then for a child "1.50". A dotted name is therefore found as the
// last part of a path, but not as a container on the way.
DisplayObject* Container::findPath(std::string_view path) const {
    if (path.empty())
        return nullptr;
    const auto dot = path.find('.');
    DisplayObject* first = findName(path.substr(0, dot));
    if (dot == std::string_view::npos)
        return first;
    const Container* inner = first ? first->asContainer() : nullptr;
    DisplayObject* found = inner ? inner->findPath(path.substr(dot + 1)) : nullptr;
    // Code may give a child a name with a dot in it, such as a price.
    return found ? found : findName(path);
}

std::vector<DisplayObject*> Container::collect(std::string_view name) const {
    std::vector<DisplayObject*> found;
    for (const auto& child : children_) {
        if (name.empty() || child->name_ == name)
            found.push_back(child.get());
        if (const Container* inner = child->asContainer()) {
            const auto below = inner->collect(name);
            found.insert(found.end(), below.begin(), below.end());
        }
    }
    return found;
}

void Container::failLookup(std::string_view path, std::string_view kind) const {
    if (const DisplayObject* other = findPath(path))
        throw Error(
            fmt::format("'{}' in {} is a {}, not a {}", path, nameInErrors(*this), typeName(typeid(*other)), kind));
    throw Error(fmt::format("there is no {} '{}' in {}", kind, path, nameInErrors(*this)));
}

void Container::failLookup(int index, std::string_view kind) const {
    throw Error(fmt::format("child {} of {} is not a {}", index, nameInErrors(*this), kind));
}

Rect Container::contentBounds(const Matrix& matrix, Extent extent) const {
    Rect united{matrix.tx, matrix.ty, 0, 0};
    for (const auto& child : children_)
        united = united.united(child->boundsThrough(child->matrix_.then(matrix), extent));
    return united;
}

bool Container::hasArtAt(Point local) const {
    return std::any_of(children_.begin(), children_.end(), [local](const Ref<DisplayObject>& child) {
        const auto inChild = child->reach(local);
        return inChild && child->hasArtAt(*inChild);
    });
}

// Children are tried from the last, which is drawn on top. One may answer with this container
// itself; that counts if the container takes the pointer and has no hitArea_, otherwise the search
// goes on below. With a hitArea_, the final isHitAt decides for the container.
DisplayObject* Container::pointerTargetAt(Point local) {
    if (childrenPointerEnabled_) {
        for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
            const auto inChild = hitArea_ == *child ? std::nullopt : (*child)->reach(local);
            DisplayObject* target = inChild ? (*child)->pointerTargetAt(*inChild) : nullptr;
            if (target && (target != this || (pointerEnabled_ && !hitArea_)))
                return target;
        }
        if (!hitArea_)
            return nullptr;
    }
    return pointerEnabled_ && isHitAt(local) ? this : nullptr;
}

render::SharedDrawing Container::describeContent() const {
    std::vector<render::Placed> shown;
    shown.reserve(children_.size());
    // A mask is not drawn as a child; the object it masks draws with it.
    for (const auto& child : children_)
        if (child->visible_ && !child->masked_)
            shown.push_back(describeChild(*child));
    return render::Drawing::of(std::move(shown));
}

} // namespace solvenna
