/*
 * Compares a reel's visible column with the stacks of symbols that may be nudged. The constructor
 * turns the configured groups to run from top to bottom, the order in which the columns are
 * compared with them. A match carries column and group together, and topRow and bottomRow then
 * find the stack's ends in it.
 */
#include "engine/games/slotgame/features/nudge/NudgeGroups.h"

#include "engine/games/slotgame/utils/ArrayUtils.h"
#include "engine/games/slotgame/view/CSlots.h"
#include "engine/games/slotgame/vo/GameVO.h"
#include "platform/core/Log.h"

namespace solvenna::engine {

namespace {

std::optional<int> rowOf(const std::vector<int>& column, int symbol) {
    const auto found = std::ranges::find(column, symbol);
    return found == column.end() ? std::nullopt : std::optional(static_cast<int>(found - column.begin()));
}

} // namespace

// Empty when the stack's top is out of the window: group {9, 8, 7} on column {8, 7, 3} has no top
// row, and its bottom row is 1.
std::optional<int> NudgedReel::topRow() const {
    return rowOf(column, group.front());
}

std::optional<int> NudgedReel::bottomRow() const {
    return rowOf(column, group.back());
}

NudgeGroups::NudgeGroups(const GameVO& game) {
    for (const std::string& listed : game.Params.NudgeGroups) {
        const double index = toNumber(listed);
        // A NaN fails both comparisons, so it ends in the warning too.
        if (index >= 0 && index < static_cast<double>(game.Groups.size())) {
            const std::vector<int>& fromBottom = game.Groups[static_cast<std::size_t>(index)].sequence;
            groups_.emplace_back(fromBottom.rbegin(), fromBottom.rend());
        } else {
            logLine("[WARNING] There is no group " + listed + " to nudge");
        }
    }
}

bool NudgeGroups::isCompleteGroup(const std::vector<int>& wheel, int reel) const {
    // Whole vectors are compared, so length and order must agree.
    return ArrayUtils::contains(groups_, CSlots::windowOf(wheel, reel));
}

std::optional<NudgedReel> NudgeGroups::match(const std::vector<int>& wheel, int reel) const {
    const std::vector<int> column = CSlots::windowOf(wheel, reel);
    // One shared symbol is enough, and the first group listed wins. An empty group never matches,
    // so front() and back() have an element in a matched reel.
    for (const std::vector<int>& group : groups_)
        if (std::ranges::find_first_of(column, group) != column.end())
            return NudgedReel{reel, column, group};
    return std::nullopt;
}

} // namespace solvenna::engine
