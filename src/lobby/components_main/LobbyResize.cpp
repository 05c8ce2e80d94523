#include "lobby/components_main/LobbyResize.h"

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace solvenna::lobby {

void LobbyResize::resizeClip(DisplayObject& clip) {
    const Rect screen = runtime().stage().area();
    const double scale = std::min(screen.width / DESIGN_WIDTH, screen.height / DESIGN_HEIGHT);
    clip.setScale(clip.scaleX() * scale, clip.scaleY() * scale);
    clip.setPosition(screen.center());
}

} // namespace solvenna::lobby
