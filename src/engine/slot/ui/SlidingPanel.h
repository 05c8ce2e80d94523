// Moves a table of the HUD between its place in the art and a hiding place one height below that.
#pragma once

#include "platform/core/Time.h"
#include "platform/display/DisplayObject.h"

namespace solvenna::engine {

class SlidingPanel {
public:
    struct Motion {
        Seconds openTime;
        Seconds closeTime;
        bool overshoots = false;
    };

    /// The panel opens to where the art is now, and starts closed.
    SlidingPanel(DisplayObject& art, const Motion& motion);

    bool isOpen() const { return open_; }
    void open();
    void close(bool now = false);
    void dispose() { sliding_.close(); }

private:
    Ref<DisplayObject> art_;
    Motion motion_;
    double openY_;
    bool open_ = true;
    Scope sliding_;
};

} // namespace solvenna::engine
