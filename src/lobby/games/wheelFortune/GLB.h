// What all parts of the wheel share. They reach the root, and through it the play state, from here.
#pragma once

#include "platform/core/Object.h"

namespace solvenna::lobby {
class WheelOfFortuneMain;
}

namespace solvenna::lobby::wheel {

struct GLB {
    static GLB& get();

    /// The root that was made last.
    Weak<WheelOfFortuneMain> engine;
    /// The lobby's two switches, as they stood at the start.
    bool sounds = true;
    bool soundsBg = true;
};

} // namespace solvenna::lobby::wheel
