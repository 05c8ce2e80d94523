/*
 * Slides one display object between its open place and a closed place below, hiding it and its
 * input when closed.
 */
#include "engine/slot/ui/SlidingPanel.h"

#include "engine/Tweens.h"

namespace solvenna::engine {

SlidingPanel::SlidingPanel(DisplayObject& art, const Motion& motion) : art_(art), motion_(motion), openY_(art.y()) {
    // open_ begins as true, so this close is not skipped as a repeat.
    close(true);
}

void SlidingPanel::open() {
    if (std::exchange(open_, true))
        return;
    // Drops a closing slide together with its last step, which would hide the reopened art.
    sliding_.cancelAll();
    art_->setVisible(true);
    art_->setInputEnabled(true);
    tween(sliding_, *art_, motion_.openTime).y(openY_).ease(motion_.overshoots ? Ease::BackOut : Ease::QuadOut);
}

void SlidingPanel::close(bool now) {
    if (!std::exchange(open_, false))
        return;
    sliding_.cancelAll();
    art_->setInputEnabled(false);
    // Art 120 high that opens at 500 hides at 620.
    const double closedY = openY_ + art_->height();
    if (now) {
        art_->setY(closedY);
        art_->setVisible(false);
    } else {
        tween(sliding_, *art_, motion_.closeTime).y(closedY).then([this] { art_->setVisible(false); });
    }
}

} // namespace solvenna::engine
