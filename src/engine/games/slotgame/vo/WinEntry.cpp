#include "engine/games/slotgame/vo/WinEntry.h"

#include "platform/core/Error.h"

namespace solvenna::engine {

int WinEntry::rowOn(int reel) const {
    return hasIndex(Positions, reel) ? Positions[reel] : 0;
}

WinEntries readWinEntries(const Value& list) {
    WinEntries entries;
    for (const Value& entry : list)
        if (entry["Position"].exists())
            entries.push_back({entry["Line"].integer(), entry["win"].numberOr(0), entry["Position"].integers()});
    return entries;
}

} // namespace solvenna::engine
