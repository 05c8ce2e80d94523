// Times the renderer alone, on a stand-in for a slot game's screen, against Cairo copying the same pictures.
#pragma once

#include "bench/Timing.h"

namespace solvenna::bench {

/// The floor that whole frames are compared with: Cairo copying one background and twenty 160-pixel symbols.
double timeBackgroundAndSymbols();

void benchRenderer(Report& report, double scale);

} // namespace solvenna::bench
