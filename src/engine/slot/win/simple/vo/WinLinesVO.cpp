/*
 * Turns the server's win entries, whose lines and positions count from 1, into zero-based lines
 * and rows, and gathers the cells they cover.
 */
#include "engine/slot/win/simple/vo/WinLinesVO.h"

#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/view/CSlots.h"
#include "platform/core/Error.h"

#include <algorithm>

namespace solvenna::engine {

WinLineVO WinLineVO::parse(const WinEntry& entry) {
    // The clamp comes before the subtraction, so a Line of 1 gives 0 while 0 and -3 both give -1.
    WinLineVO line{.lineId = std::max(entry.Line, 0) - 1, .win = entry.Win};
    for (const int position : entry.Positions)
        line.winPos.push_back(position > 0 ? position - 1 : NO_ROW);
    return line;
}

void WinLinesVO::parse(const WinEntries& entries) {
    for (const WinEntry& entry : entries)
        lines.push_back(WinLineVO::parse(entry));
}

std::vector<WinCell> WinLinesVO::cellsOf(const WinLineVO& line) {
    std::vector<WinCell> cells;
    for (int reel = 0; reel < std::min(countOf(line.winPos), CSlots::Width()); ++reel)
        if (const int row = at(line.winPos, reel, "the line's rows"); row >= 0 && row < CSlots::Height())
            cells.push_back({reel, row});
    return cells;
}

std::vector<WinCell> WinLinesVO::getAllWinSymbols() const {
    std::vector<WinCell> cells;
    for (const WinLineVO& line : lines)
        cells = ArrayUtils::concatSafe(std::move(cells), cellsOf(line));
    VectorUtils::removeDuplicates(cells);
    // The sort looks at the reel alone; being stable, it leaves the cells of one reel in the order
    // in which the lines brought them.
    std::ranges::stable_sort(cells, {}, &WinCell::reel);
    return cells;
}

} // namespace solvenna::engine
