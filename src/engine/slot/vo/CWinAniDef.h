// One animation that a win asks of one cell.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvenna::engine {

/// With a symbol's id, the name of its win clip.
inline constexpr std::string_view SYMBOL_ANI_PREFIX = "SlotItemAni";

struct CWinAniDef {
    /// An id of the game's <anis>, or else the name of a clip.
    std::string Id{};
    /// The length of the longest line that asked for it.
    int Priority = 0;
    /// Its line goes to the front of the queue.
    bool ShowFirst = false;
    /// The reel.
    int Slot = 0;
    /// The row at which it is anchored: the cell's own, or 0 when it covers the reel.
    int Pos = 0;
    /// The cell's own row.
    int HPos = 0;
};

/// What a feature adds to one win: for each reel an animation, or nothing.
using FeatureAnis = std::vector<std::optional<CWinAniDef>>;

} // namespace solvenna::engine
