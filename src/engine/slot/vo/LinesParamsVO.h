// Pay lines that are drawn from a game's <lines> element, for games that bring no line art.
#pragma once

#include "platform/display/Filter.h"

#include <cstdint>
#include <vector>

namespace solvenna::engine {

struct LinesParamsVO {
    double thickness = 3;
    std::uint32_t color = 0;
    /// How far a line's ends stay inside the outer reels.
    double padding = 0;
    FilterList filters;
    /// For each line and each reel, the index (from 0) of the visible cell that the line crosses.
    std::vector<std::vector<int>> linePositions;
};

} // namespace solvenna::engine
