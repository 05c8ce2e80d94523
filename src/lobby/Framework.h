// The framework's names, as the lobby uses them.
#pragma once

#include "entityengine/Module.h"

namespace solvenna::entityengine {
class BaseDisplayObject;
struct GlobalVars;
} // namespace solvenna::entityengine

namespace solvenna::lobby {

using entityengine::BaseDisplayObject;
using entityengine::BaseObject;
using entityengine::EntityEngine;
using entityengine::GlobalVars;
using entityengine::Module;

} // namespace solvenna::lobby
