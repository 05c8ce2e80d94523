// The slot game as the engine starts it: the desktop or the mobile configuration and task, by the device type.
#pragma once

#include "engine/Engine.h"

namespace solvenna::engine {

GameFactory slotGameFactory();

} // namespace solvenna::engine
