// Makes the mover of one reel, of the kind that the game's configuration names.
#pragma once

#include "engine/basecore/Updatable.h"

namespace solvenna {
class Clip;
}

namespace solvenna::engine {

/// What the reel view has measured.
struct ReelLayout {
    /// From 0.
    int reel = 0;
    /// The clip that holds "Slot1", "Slot2" and so on.
    Clip& reels;
    /// From the spare cell above the window to the bottom row.
    double height = 0;
    int rows = 0;
};

/// Empty for a kind that does not exist.
Ref<Updatable> makeReelMover(const ReelLayout& layout);

} // namespace solvenna::engine
