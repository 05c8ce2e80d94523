// Adds the sounds that only one feature or controller plays to the running game's mixer.
#pragma once

#include "platform/core/Scope.h"
#include "platform/core/Time.h"

#include <string>
#include <vector>

namespace solvenna::engine {

struct FeatureSoundsLoader {
    /// Calls back once, when each sound is there or has failed: at once on the desktop and when there is nothing to
    /// fetch, else in a later frame. The callback may be empty. The downloads end with their owner.
    static void load(Owner owner, const std::vector<std::string>& names, Callback onLoaded = {});
};

} // namespace solvenna::engine
