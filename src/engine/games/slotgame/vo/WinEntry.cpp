/*
 * Reads win entries from a parsed list and looks up an entry's row on a reel.
 */
#include "engine/games/slotgame/vo/WinEntry.h"

#include "platform/core/Error.h"

#include <cmath>

namespace solvenna::engine {

int WinEntry::rowOn(int reel) const {
    // A reel outside Positions gives 0, just as a stored 0 does.
    return hasIndex(Positions, reel) ? Positions[reel] : 0;
}

WinEntries readWinEntries(const Value& list) {
    WinEntries entries;
    for (const Value& entry : list) {
        const double win = entry["win"].number();
        // Entries without "Position" are dropped; a win that is NaN becomes 0.
        if (entry["Position"].exists())
            entries.push_back({entry["Line"].integer(), std::isnan(win) ? 0 : win, entry["Position"].integers()});
    }
    return entries;
}

} // namespace solvenna::engine
