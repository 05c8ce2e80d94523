/*
 * Adds the art to the layer only while the owner is active, and on cancellation removes it if it
 * still exists.
 */
#include "engine/core/components/OutsideArt.h"

#include "platform/display/Container.h"

namespace solvenna::engine {

OutsideArt::OutsideArt(Owner owner, Container& layer, DisplayObject& art) : Registration(owner), art_(art) {
    if (isActive())
        layer.addChild(art);
}

void OutsideArt::onCancel() {
    if (art_)
        art_->removeFromParent();
}

} // namespace solvenna::engine
