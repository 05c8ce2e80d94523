/*
 * Lays clips over the cells of the reels and holds a reference to each until it is taken off.
 */
#include "engine/games/blocks/CellOverlays.h"

#include "engine/slot/view/CSlots.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

CellOverlays::CellOverlays(Owner owner, CSlots& reelsView) : owner_(owner), reelsView_(reelsView) {}

void CellOverlays::add(Clip& clip, int index, Align align) {
    // Cells are numbered down one reel after another: with a height of 3, index 7 is reel 2, row
    // 1.
    const int reel = index / CSlots::Height();
    const Point cell = reelsView_->getSymbol(reel, index % CSlots::Height()).position();
    clip.setPosition(align == Align::Cell ? cell.x : clip.x(), cell.y);
    clip.setVisible(true);
    clips_.emplace_back(place(owner_, reelsView_->reelClip(reel), clip));
}

void CellOverlays::remove(Clip& clip) {
    clip.cancelRun();
    clip.stop();
    clip.removeFromParent();
    // Comes last, since this reference may be the one that keeps the clip alive.
    std::erase_if(clips_, [&](const Ref<Clip>& each) { return each.get() == &clip; });
}

void CellOverlays::clear() {
    while (!clips_.empty())
        remove(*clips_.back());
}

void CellOverlays::setVisible(bool visible) {
    for (const Ref<Clip>& clip : clips_)
        clip->setVisible(visible);
}

} // namespace solvenna::engine
