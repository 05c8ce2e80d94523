// Hands the stage and the current root to whatever is made after the root has reached the stage.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace solvenna {
class Stage;
}

namespace solvenna::entityengine {

class EntityEngine;

struct GlobalVars {
    /// The values of the current runtime.
    static GlobalVars& get();

    Weak<Stage> stage;
    Weak<EntityEngine> engine;
    /// The time between the root's last two ticks.
    Seconds elapsed{};
};

} // namespace solvenna::entityengine
