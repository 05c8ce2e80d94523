// Tall symbols that are drawn by several cells of a reel, and that light up as one when any of these wins.
#pragma once

#include <vector>

namespace solvenna::engine {

/// The rows of the tall symbol on `row` of a reel's visible symbols, top first. Empty for any other symbol.
std::vector<int> rowsAnimatedTogether(const std::vector<int>& window, int row);

} // namespace solvenna::engine
