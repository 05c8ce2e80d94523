// The end of a board: what the reply lists as not picked turns over, and play goes on when the first of those targets
// has turned, or at once when nothing is left to turn.
#pragma once

#include "platform/core/OwnedCallback.h"
#include "platform/core/Time.h"

#include <optional>
#include <string>
#include <vector>

namespace solvenna::engine {

struct UnpickedEntry {
    /// From 0. It comes from the server, so it may lie outside the board.
    int index = 0;
    double value = 0;
};

struct UnpickedReveal {
    int targetCount = 0;
    /// Set for a game that logs an entry outside the board; the line starts with it.
    std::optional<std::string> wrongIdPrefix;
    /// Turns one target over, with the callback, which may be empty, at its end. False if it could not.
    std::function<bool(const UnpickedEntry& entry, Callback onEnd)> reveal;

    void run(const std::vector<UnpickedEntry>& entries, OwnedCallback<> next) const;
};

} // namespace solvenna::engine
