#include "platform/display/Placement.h"

#include "platform/core/Undo.h"

namespace solvenna {

namespace {

/// Takes the art out of its container when the owner ends.
Undo takeOutWith(Owner owner, DisplayObject& art) {
    return undoWith(owner, [art = Weak<DisplayObject>(art)] {
        if (art)
            art->removeFromParent();
    });
}

/// From now on the art leaving its place, by any call, ends the placement without the undo.
void watch(const Undo& placement, DisplayObject& art) {
    if (!placement.isActive())
        return;
    art.on(EventKind::Removed, placement, [placement, target = &art](const Event& event) {
        if (event.target == target)
            placement.cancel();
    });
}

} // namespace

void detail::placeArt(Owner owner, Container& container, DisplayObject& art, std::optional<int> index) {
    // Registered before the art moves, so that a listener of its arrival that ends the owner takes it out again.
    const Undo placement = takeOutWith(owner, art);
    if (!placement.isActive())
        return;
    if (index)
        container.addChildAt(art, *index);
    else
        container.addChild(art);
    watch(placement, art);
}

void detail::holdArt(Owner owner, DisplayObject& art) {
    if (!art.parent())
        return;
    watch(takeOutWith(owner, art), art);
}

} // namespace solvenna
