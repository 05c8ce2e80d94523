// The lobby's tweens: they ease out exponentially, and one of no length ends at once.
#pragma once

#include "platform/tween/Tween.h"

namespace solvenna::lobby {

inline constexpr TweenMaker tween{{.ease = Ease::ExpoOut, .instantCallback = true}};

} // namespace solvenna::lobby
