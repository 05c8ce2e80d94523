// The rules of the four ladder games, side by side.
#pragma once

#include "engine/games/bonus/ladder/StageLadder.h"

namespace solvenna::engine::ladder {

extern const LadderRules CLABBERT;
extern const LadderRules SINDRALO;
extern const LadderRules TUVESSLE;
extern const LadderRules TREVALDE;

} // namespace solvenna::engine::ladder
