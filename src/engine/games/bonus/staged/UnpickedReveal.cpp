/*
 * Offers the continuation to each target on the board in turn until one accepts it, so that it
 * runs once.
 */
#include "engine/games/bonus/staged/UnpickedReveal.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

void UnpickedReveal::run(const std::vector<UnpickedEntry>& entries, OwnedCallback<> next) const {
    for (const UnpickedEntry& entry : entries) {
        if (entry.index < 0 || entry.index >= targetCount) {
            if (wrongIdPrefix)
                logLine(concat(*wrongIdPrefix, "id \"", entry.index, "\" from response is wrong"));
            continue;
        }
        // A refusal keeps next for the following entry; after the first success the others turn
        // with an empty callback.
        if (reveal(entry, next.isActive() ? Callback(next) : Callback()))
            next = {};
    }
    next();
}

} // namespace solvenna::engine
