/*
 * Turns the configured groups into runs from the top down and finds the one that a reel shows. The
 * constructor selects and reverses them once; match then pairs a reel's window with a group, and
 * the NudgedReel it returns tells where the ends of that group stand.
 */
#include "engine/games/features/nudge/NudgeGroups.h"

#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Log.h"

namespace solvenna::engine {

namespace {

std::optional<int> rowOf(const std::vector<int>& column, int symbol) {
    const auto found = std::ranges::find(column, symbol);
    return found == column.end() ? std::nullopt : std::optional(static_cast<int>(found - column.begin()));
}

} // namespace

// The group must not be empty. An end outside the window gives nothing, which callers read as the
// side to move from.
std::optional<int> NudgedReel::topRow() const {
    return rowOf(column, group.front());
}

std::optional<int> NudgedReel::bottomRow() const {
    return rowOf(column, group.back());
}

NudgeGroups::NudgeGroups(const GameVO& game) {
    // Flags by index make a number that is listed twice count once.
    std::vector<bool> listed(game.Groups.size(), false);
    for (const std::string& number : game.Params.NudgeGroups) {
        const double index = toNumber(number);
        // NaN fails both comparisons, so it ends in the warning too.
        if (index >= 0 && index < static_cast<double>(game.Groups.size()))
            listed[static_cast<std::size_t>(index)] = true;
        else
            logLine("[WARNING] There is no group " + number + " to nudge");
    }
    // The groups keep the order of the configuration, whatever the order of the list: the first that a reel shows
    // is the one it nudges.
    for (std::size_t index = 0; index < game.Groups.size(); ++index) {
        if (!listed[index])
            continue;
        const std::vector<int>& fromBottom = game.Groups[index].sequence;
        groups_.emplace_back(fromBottom.rbegin(), fromBottom.rend());
    }
}

bool NudgeGroups::isCompleteGroup(const std::vector<int>& wheel, int reel) const {
    return ArrayUtils::contains(groups_, CSlots::windowOf(wheel, reel));
}

std::optional<NudgedReel> NudgeGroups::match(const std::vector<int>& wheel, int reel) const {
    const std::vector<int> column = CSlots::windowOf(wheel, reel);
    // One shared symbol is enough, so a later group is not considered even if the reel shows more
    // of it.
    for (const std::vector<int>& group : groups_)
        if (std::ranges::find_first_of(column, group) != column.end())
            return NudgedReel{reel, column, group};
    return std::nullopt;
}

} // namespace solvenna::engine
