/*
 * Works out which cells of a reel window get an item, with lists that run reel by reel from the
 * top.
 */
#include "engine/games/blocks/ReelWindowItems.h"

namespace solvenna::engine {

std::vector<ReelCell> allCells(int reels, int rows) {
    std::vector<ReelCell> cells;
    for (int reel = 0; reel < reels; ++reel)
        for (int row = 0; row < rows; ++row)
            cells.push_back({reel, row});
    return cells;
}

std::vector<ReelCell> cellsHolding(const std::vector<int>& symbols, int rows, int symbol, std::size_t limit) {
    std::vector<ReelCell> cells;
    // The inverse of ReelCell::indexIn: with 3 rows, index 7 is reel 2, row 1.
    for (int index = 0; index < countOf(symbols) && cells.size() < limit; ++index)
        if (symbols[static_cast<std::size_t>(index)] == symbol)
            cells.push_back({index / rows, index % rows});
    return cells;
}

std::vector<ReelCell> cellsOfPositions(const std::vector<int>& positions, const std::vector<int>& alwaysShown) {
    std::vector<ReelCell> cells;
    for (int reel = 0; reel < countOf(positions); ++reel) {
        // Positions {2, 0} with reel 1 in `alwaysShown` give reel 0, row 1 and reel 1, row 0.
        const int row = positions[static_cast<std::size_t>(reel)];
        if (row > 0)
            cells.push_back({reel, row - 1});
        else if (std::ranges::find(alwaysShown, reel) != alwaysShown.end())
            cells.push_back({reel, 0});
    }
    return cells;
}

} // namespace solvenna::engine
