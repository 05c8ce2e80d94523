// A meter's progress bars: its children "barMc1", "barMc2" and so on. The art shows each one full, behind a mask; an
// emptier bar is pushed to the left, by its whole width at most.
#pragma once

#include "platform/display/Container.h"

namespace solvenna::engine {

class SlidingBars {
public:
    SlidingBars() = default;
    /// Takes the bars up to the first missing number.
    explicit SlidingBars(Container& art);

    /// Fills a bar, counted from 0, to a share of 0 to 1. True if that moved it; a bar that the art lacks never moves.
    bool show(int index, double share);

private:
    struct Bar {
        Ref<DisplayObject> art;
        double fullX;
        double width;
    };

    std::vector<Bar> bars_;
};

} // namespace solvenna::engine
