// The engine's tweens: they ease out quadratically.
#pragma once

#include "platform/tween/Tween.h"

namespace solvenna::engine {

inline constexpr TweenMaker tween{{.ease = Ease::QuadOut}};

} // namespace solvenna::engine
