// Shows a text tip under a target.
#pragma once

#include "lobby/Framework.h"

namespace solvenna::lobby {

class TooltipText : public Module {};

} // namespace solvenna::lobby
