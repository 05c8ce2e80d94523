// A scroll bar for a masked container. Its art holds the thumb, "scroller", and "scrollTrack".
#pragma once

#include "platform/core/Object.h"

namespace solvenna {
class Container;
class DisplayObject;
} // namespace solvenna

namespace solvenna::lobby {

class Scroll final : public Object {
public:
    /// Starts when the art is on the stage.
    Scroll(Container& graphic, Container& container);

    /// To be called when the container's height has changed.
    void update();
    void deactivate();

private:
    void start();
    void grabThumb(double pointerY);
    void scrollTo(double thumbY);
    bool overflows() const;
    double range() const;
    double windowHeight() const;

    Ref<Container> graphic_;
    Ref<Container> container_;
    Ref<DisplayObject> scroller_;
    Ref<DisplayObject> track_;
    Scope drag_;
};

} // namespace solvenna::lobby
