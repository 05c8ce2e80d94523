// Makes a thing blink: it is shown and hidden in turn, a number of times over a while, and ends hidden. A blink that
// is asked for while one runs changes nothing; the running one goes on to its end.
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Scope.h"
#include "platform/core/Time.h"
#include "platform/display/DisplayObject.h"

#include <vector>

namespace solvenna::engine {

class Blinker {
public:
    /// The toggles run on the owner's time and end with it.
    Blinker(Owner owner, int toggles, Seconds duration) : owner_(owner), toggles_(toggles), duration_(duration) {}

    /// With nothing to blink, nothing shows, and the next blink may start. `onEnd` follows the last toggle. A partner
    /// shows whenever the target does not, and stays shown at the end; without a target it blinks on its own.
    void start(Ref<DisplayObject> target, Callback onEnd = {}, Ref<DisplayObject> partner = {});
    /// Has a thing join the running blink, or starts one with it. Each thing turns on its own at every toggle, and all
    /// end hidden.
    void join(Ref<DisplayObject> target);
    /// Ends a running blink at once, its target hidden.
    void stop();
    bool isRunning() const { return timer_.isActive(); }

private:
    void toggle();

    Owner owner_;
    int toggles_;
    Seconds duration_;
    int done_ = 0;
    Ref<DisplayObject> target_;
    Ref<DisplayObject> partner_;
    std::vector<Ref<DisplayObject>> joined_;
    Callback onEnd_;
    Connection timer_;
};

} // namespace solvenna::engine
