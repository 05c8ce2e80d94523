// The stacked groups that a game nudges into view: runs of symbols that together draw one tall figure.
#pragma once

#include <optional>
#include <vector>

namespace solvenna::engine {

class GameVO;

/// A reel that waits for its nudge. Both lists run from the top down.
struct NudgedReel {
    /// The first row that shows the group's top symbol, and its bottom symbol.
    std::optional<int> topRow() const;
    std::optional<int> bottomRow() const;
    int groupHeight() const { return static_cast<int>(group.size()); }

    int reel = 0;
    std::vector<int> column;
    std::vector<int> group;
};

class NudgeGroups {
public:
    /// Those of the game's groups that its "nudge" attribute lists.
    explicit NudgeGroups(const GameVO& game);

    /// Whether the reel shows exactly one group.
    bool isCompleteGroup(const std::vector<int>& wheel, int reel) const;
    /// Each from its top symbol down.
    const std::vector<std::vector<int>>& groups() const { return groups_; }
    /// The reel with the first group of which it shows any symbol; nothing when it shows none.
    std::optional<NudgedReel> match(const std::vector<int>& wheel, int reel) const;

private:
    std::vector<std::vector<int>> groups_;
};

} // namespace solvenna::engine
