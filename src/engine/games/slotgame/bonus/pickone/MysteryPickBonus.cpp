/*
 * Chooses a child's frame by the place of a value in a table.
 */
#include "engine/games/slotgame/bonus/pickone/MysteryPickBonus.h"

#include <algorithm>

namespace solvenna::engine {

Clip* MysteryPickBonus::showFrameOf(Clip& holder, std::string_view name, std::span<const int> valuesByFrame,
                                    int value) {
    Clip* child = holder.find<Clip>(name);
    const auto found = std::ranges::find(valuesByFrame, value);
    if (child == nullptr || found == valuesByFrame.end())
        return nullptr;
    // Frames count from 1, the table from 0: in {8, 10, 15}, 10 shows frame 2.
    child->gotoAndStop(static_cast<int>(found - valuesByFrame.begin()) + 1);
    return child;
}

} // namespace solvenna::engine
