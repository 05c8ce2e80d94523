/*
 * Turns the server's wins into a list without duplicates, reads count and paying symbol off the
 * wheels, and orders the result. `Complete` has to run before `sortLines`, which compares the
 * counts it works out.
 */
#include "engine/slot/win/winlines/CWinLineStats.h"

#include "engine/core/EngineCore.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/win/winanimation/CWheelsAccessor.h"
#include "platform/core/Error.h"

#include <algorithm>

namespace solvenna::engine {

void CWinLineStat::Complete(const IWheelsAccessor& wheels, const std::vector<int>& wilds) {
    Count = 0;
    Symbol = 0;
    WildOnly = true;
    Wilds.clear();
    for (int reel = 0; reel < countOf(Positions); ++reel) {
        // Rows count from 1 and zero or less means that the reel has no part in the win; row 3 is
        // read from the wheels as index 2.
        if (rowOn(reel) <= 0)
            continue;
        ++Count;
        const int symbol = wheels.GetSymbol(reel, rowOn(reel) - 1);
        if (!ArrayUtils::contains(wilds, symbol)) {
            WildOnly = false;
            // Zero stands for "none found yet". With 9 as a wild, the cells 9, 4, 4 give symbol 4,
            // count 3 and `Wilds` {9}; 9, 9, 9 gives symbol 9 further down.
            Symbol = Symbol == 0 ? symbol : Symbol;
        } else if (!ArrayUtils::contains(Wilds, symbol)) {
            Wilds.push_back(symbol);
        }
    }

    WildPresent = !Wilds.empty();
    if (WildOnly && WildPresent)
        Symbol = Wilds.front();
    if (Count == 0)
        EngineCore::ReportError("No symbols in a winning line");
}

void CWinLineStats::PushLines(const WinEntries& wins, const std::vector<FeatureAnis>& features) {
    for (std::size_t index = 0; index < wins.size(); ++index) {
        const WinEntry& win = wins[index];
        const auto isSame = [&win](const CWinLineStat& held) { return held.IsEq(win.Line, win.Positions); };
        // Features are looked up by the place in `wins`, not in `lines_`: for A, A, B the win B is
        // stored second but takes `features[2]`.
        if (std::ranges::none_of(lines_, isSame))
            lines_.emplace_back(win, index < features.size() ? features[index] : FeatureAnis{});
    }
}

void CWinLineStats::Complete(const IWheelsAccessor& wheels, const std::vector<int>& wilds) {
    for (CWinLineStat& line : lines_)
        line.Complete(wheels, wilds);
}

void CWinLineStats::sortLines() {
    std::ranges::stable_sort(lines_, [](const CWinLineStat& first, const CWinLineStat& second) {
        return first.Count != second.Count ? first.Count > second.Count : first.Line < second.Line;
    });
}

const CWinLineStat* CWinLineStats::GetLineStat(int index) const {
    if (hasIndex(lines_, index))
        return &lines_[static_cast<std::size_t>(index)];
    EngineCore::ReportError("GetLineStat error");
    return nullptr;
}

} // namespace solvenna::engine
