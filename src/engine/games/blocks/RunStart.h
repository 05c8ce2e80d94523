// What a feature asks and settles as a bonus starts, which for free spins is at START_FREE_ROTAION.
#pragma once

#include "platform/core/Value.h"

namespace solvenna::engine::RunStart {

/// Whether part of the bonus had been played before the game was opened.
bool isResumed();

/// What the server kept of an unfinished bonus. Absent if there was none, and once a spin has been played.
Value restoreRecord();

/// The free spins that are starting number exactly that many, whatever the reels show.
void grantFreeSpins(int count);

} // namespace solvenna::engine::RunStart
