// What a spin reply says about its wins.
#pragma once

#include "platform/core/Value.h"

#include <vector>

namespace solvenna::engine {

/// A line win, a scatter win, or the cells that start a bonus.
struct WinEntry {
    /// From 1; 0 is a scatter win.
    int Line = 0;
    double Win = 0;
    /// For each reel the row (from 1) of the cell that takes part, or 0.
    std::vector<int> Positions;

    /// That reel's entry of `Positions`; 0 also for a reel that the server left out.
    int rowOn(int reel) const;
    /// How many reels take part.
    int cellCount() const;

    bool operator==(const WinEntry&) const = default;
};

using WinEntries = std::vector<WinEntry>;

/// Reads a reply's list of entries, leaving out those without positions.
WinEntries readWinEntries(const Value& list);

/// One fall of a cascading spin.
struct CascadeStep {
    /// The window after the fall.
    std::vector<int> wheels;
    /// Line and scatter wins.
    WinEntries winpos;
    /// The scatter wins as the server sent them.
    Value winscatter;
    double win = 0;
};

} // namespace solvenna::engine
