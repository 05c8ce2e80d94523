/*
 * Turns the usual wheel to a sector and then lights the winner by laying "mcWinSectors" over it at
 * the same angle.
 */
#include "engine/games/bonus/wheel/WheelController.h"

#include "platform/core/Runtime.h"

namespace solvenna::engine {
namespace {

constexpr int FRAME_WIN_SECTORS_DISABLED = 1;
constexpr int FRAME_WIN_SECTORS_ENABLED = 2;

} // namespace

WheelController::WheelController(Container& owner)
    : SingleWheel(owner, owner.child<Container>("mcWheel"), {"mcSector"}),
      highlight_(owner.child<Clip>("mcWinSectors")) {
    highlight_->gotoAndStop(FRAME_WIN_SECTORS_DISABLED);
}

void WheelController::startRotation(int stopSector, Callback onComplete, bool clockwise) {
    // A random value of 0.6 rests the wheel 0.2 of a sector in. `onComplete` runs before the
    // highlight, so it must leave this controller alive.
    turn(stopSector, runtime().random().unit() / 3, clockwise, [this, stopSector, onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
        highlight(wrapped(stopSector));
    });
}

void WheelController::highlight(int position) {
    highlight_->gotoAndStop(FRAME_WIN_SECTORS_ENABLED);
    highlight_->setRotation(rotation());
    // Looked up after the frame change, and skipped in art without it.
    if (Clip* inner = highlight_->find<Clip>("mcWinSectorsInner"))
        inner->gotoAndStop(position);
}

} // namespace solvenna::engine
