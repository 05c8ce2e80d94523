// The server's wins as the simple display counts them: lines and rows from 0.
#pragma once

#include "engine/slot/vo/WinEntry.h"

namespace solvenna::engine {

struct WinLineVO {
    static constexpr int NO_ROW = -1;

    static WinLineVO parse(const WinEntry& entry);

    /// -1 for a scatter win.
    int lineId = 0;
    /// For each reel the winning row, or NO_ROW.
    std::vector<int> winPos{};
    double win = 0;
};

struct WinCell {
    int reel = 0;
    int row = 0;

    bool operator==(const WinCell&) const = default;
};

struct WinLinesVO {
    /// Appends.
    void parse(const WinEntries& entries);
    /// Each winning cell once, reel by reel. Cells that the reels do not have are left out.
    std::vector<WinCell> getAllWinSymbols() const;
    /// The same for one line.
    static std::vector<WinCell> cellsOf(const WinLineVO& line);

    std::vector<WinLineVO> lines{};
    /// Which of the numbered highlights this spin uses; -1 until that is chosen.
    int animationFrame = -1;
};

} // namespace solvenna::engine
