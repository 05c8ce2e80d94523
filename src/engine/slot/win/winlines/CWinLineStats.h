// The server's wins of one spin, each with what its cells say: how many there are, and which symbol pays.
#pragma once

#include "engine/slot/vo/CWinAniDef.h"
#include "engine/slot/vo/WinEntry.h"

namespace solvenna::engine {

class IWheelsAccessor;

class CWinLineStat : public WinEntry {
public:
    explicit CWinLineStat(const WinEntry& win, FeatureAnis featurePosition = {})
        : WinEntry(win), FeaturePosition(std::move(featurePosition)) {}

    bool IsEq(int line, const std::vector<int>& positions) const { return Line == line && Positions == positions; }
    /// Works out everything from `Count` down.
    void Complete(const IWheelsAccessor& wheels, const std::vector<int>& wilds);

    FeatureAnis FeaturePosition;
    int Count = 0;
    /// The first symbol that is not wild; the first wild in a line of wilds.
    int Symbol = 0;
    bool WildOnly = true;
    bool WildPresent = false;
    std::vector<int> Wilds;
};

class CWinLineStats {
public:
    /// Leaves out a win whose line and cells are there already. `features` runs parallel to `wins`.
    void PushLines(const WinEntries& wins, const std::vector<FeatureAnis>& features = {});
    void Complete(const IWheelsAccessor& wheels, const std::vector<int>& wilds);
    /// The longest first, and then by their numbers.
    void sortLines();

    int GetCount() const { return static_cast<int>(lines_.size()); }
    /// Reports an index that is out of range, and gives null for it.
    const CWinLineStat* GetLineStat(int index) const;
    const std::vector<CWinLineStat>& lines() const { return lines_; }
    void Remove() { lines_.clear(); }

private:
    std::vector<CWinLineStat> lines_;
};

} // namespace solvenna::engine
