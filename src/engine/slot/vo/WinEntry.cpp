/*
 * Reads a reply's wins into entries and tells which cells take part in each.
 */
#include "engine/slot/vo/WinEntry.h"

#include "platform/core/Error.h"

#include <cmath>

#include <algorithm>

namespace solvenna::engine {

int WinEntry::cellCount() const {
    return static_cast<int>(std::ranges::count_if(Positions, [](int row) { return row != 0; }));
}

int WinEntry::rowOn(int reel) const {
    return hasIndex(Positions, reel) ? Positions[reel] : 0;
}

WinEntries readWinEntries(const Value& list) {
    WinEntries entries;
    for (const Value& entry : list) {
        // NaN becomes 0 below; it would spoil every sum and make an entry unequal to itself.
        const double win = entry["win"].number();
        if (entry["Position"].exists())
            entries.push_back({entry["Line"].integer(), std::isnan(win) ? 0 : win, entry["Position"].integers()});
    }
    return entries;
}

} // namespace solvenna::engine
