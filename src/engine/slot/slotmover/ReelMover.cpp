/*
 * Binds one reel's clip and cells when it is built, then offers the helpers that the movers share:
 * cutting the reel's column out of the whole wheel, listing its visible cells, and hiding or
 * showing its clip.
 */
#include "engine/slot/slotmover/ReelMover.h"

#include "engine/core/CCasinoShared.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Strings.h"
#include "platform/movie/Clip.h"

#include <cmath>

namespace solvenna::engine {

// The pitch is at least 1, because positions are later divided by it. A height of 400 over 3 rows
// gives 133. Reel 0 takes the clip "Slot1", and its cells count from "C1".
ReelMover::ReelMover(const ReelLayout& layout, int spareCells)
    : reel_(layout.reel),
      rows_(layout.rows),
      pitch_(std::max(1.0, std::round(layout.height / layout.rows))),
      clip_(layout.reels.child<Clip>(concat("Slot", layout.reel + 1))),
      drawnY_(clip_->y()) {
    for (int number = 1; number <= rows_ + spareCells; ++number)
        cells_.emplace_back(clip_->child<Clip>(concat("C", number)))->gotoAndStop(1);
}

void ReelMover::dispose() {
    // The art is pooled, and may serve the next mover.
    clip_->setVisible(true);
}

GameVO& ReelMover::game() {
    return *shared().Game;
}

const GameParams& ReelMover::params() {
    return game().Params;
}

std::vector<int> ReelMover::columnOf(const std::vector<int>& wheel) const {
    const int top = reel_ * rows_;
    if (countOf(wheel) < top + rows_)
        return {};
    // The wheel lists reel after reel, each from the top down. Reel 1 of 3 rows gives indexes 5,
    // 4, 3.
    return {wheel.rend() - top - rows_, wheel.rend() - top};
}

void ReelMover::fillItems(ReelCells* table, std::span<const Ref<Clip>> visibleCells) const {
    if (!table)
        return;
    if (!hasIndex(*table, reel_))
        table->resize(reel_ + 1);
    (*table)[reel_].assign(visibleCells.begin(), visibleCells.end());
}

bool ReelMover::handleVisibility(const Envelope& msg) {
    const int* shown = msg.as(SET_VISIBLE);
    if (shown && *shown == reel_)
        clip_->setVisible(true);
    else if (msg.is(SET_INVISIBLE))
        clip_->setVisible(false);
    // A message to show another reel also counts as handled.
    return msg.isAnyOf(SET_VISIBLE, SET_INVISIBLE);
}

void ReelMover::publishTravel(double pixels) const {
    if (params().isMoveExtSymbol)
        shared().reelPosition[reel_] = drawnY_ + std::trunc(pixels);
}

} // namespace solvenna::engine
