// The whole application, on whatever runtime exists: the program's own, or the simulator's.
#pragma once

#include "lobby/Brand.h"

namespace solvenna::app {

/// Puts the lobby on the stage, which owns it from then on. The runtime's loop does the rest.
class Application {
public:
    /// Throws an Error if the brand's configuration cannot be read.
    explicit Application(lobby::Brand brand = lobby::Brand::builtIn());
};

} // namespace solvenna::app
