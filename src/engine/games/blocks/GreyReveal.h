// Marks what is revealed without having been picked.
#pragma once

#include "platform/core/Time.h"

namespace solvenna {
class DisplayObject;
}

namespace solvenna::engine {

/// Turns the art grey while it goes on playing: over `fadeTime` on the desktop, at once on a phone.
void revealInGrey(DisplayObject& art, Seconds fadeTime = 1s);

} // namespace solvenna::engine
