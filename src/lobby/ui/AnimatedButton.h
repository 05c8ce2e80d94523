// Makes any display object shrink under a press and bounce back. The press counts as a click wherever it is released.
#pragma once

#include "platform/core/Object.h"
#include "platform/display/Event.h"

namespace solvenna::lobby {

class AnimatedButton final : public Object {
public:
    static constexpr double SCALE_FACTOR = 0.2;

    /// The handler may take the release's event.
    AnimatedButton(DisplayObject& graphic, EventHandler onClick);

    /// Leaves the art at the scale that it had at first.
    void destroy();

private:
    void bounceTo(double scale);
    void onRelease(const Event& event);

    Ref<DisplayObject> graphic_;
    EventHandler onClick_;
    double startScale_;
    bool pressed_ = false;
};

} // namespace solvenna::lobby
