// A grid of N rows of M cells.
#pragma once

#include "platform/core/Error.h"

#include <algorithm>
#include <vector>

namespace solvenna::engine {

template <class Cell>
struct CMatrix {
    CMatrix(int n = 0, int m = 0)
        : N(std::max(n, 0)),
          M(std::max(m, 0)),
          Data(static_cast<std::size_t>(N), std::vector<Cell>(static_cast<std::size_t>(M))) {}

    /// Throws for a cell outside the grid.
    decltype(auto) cell(int row, int column) { return at(at(Data, row, "the grid's rows"), column, "the grid's row"); }

    void Fill(const Cell& value) {
        for (auto& row : Data)
            std::fill(row.begin(), row.end(), value);
    }

    void Replace(Cell oldValue, Cell newValue) {
        for (auto& row : Data)
            std::replace(row.begin(), row.end(), oldValue, newValue);
    }

    void Remove() { *this = {}; }

    int N;
    int M;
    std::vector<std::vector<Cell>> Data;
};

} // namespace solvenna::engine
