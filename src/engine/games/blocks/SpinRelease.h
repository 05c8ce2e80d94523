// How a feature that has held the end of a spin lets it go: the big win that the win controller held back is reported,
// and the win display starts, or the HUD hears that the spin has ended when no display waits or the player spins by
// hand. In auto play and free spins the display's own end carries the play on.
#pragma once

namespace solvenna::engine {

class CModule;

namespace SpinRelease {

void reportHeldBigWin(CModule& feature);
void resumeSpinEnd(CModule& feature);

} // namespace SpinRelease

} // namespace solvenna::engine
