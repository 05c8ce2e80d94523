/*
 * Notes each bar's full position once and derives every later position from it, so repeated calls
 * do not add up.
 */
#include "engine/games/features/collect/SlidingBars.h"

#include "platform/core/Error.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

SlidingBars::SlidingBars(Container& art) {
    while (DisplayObject* bar = art.find(concat("barMc", countOf(bars_) + 1)))
        bars_.push_back({bar, bar->x(), bar->width()});
}

bool SlidingBars::show(int index, double share) {
    if (!hasIndex(bars_, index))
        return false;
    const Bar& bar = bars_[index];
    const double before = bar.art->x();
    // A bar 200 wide at share 0.25 stands 150 to the left of fullX.
    bar.art->setX(bar.fullX - bar.width * (1 - share));
    return bar.art->x() != before;
}

} // namespace solvenna::engine
