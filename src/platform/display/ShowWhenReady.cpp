/*
 * Hides an object and asks its stage whether the art is ready. If not, it asks again at each frame
 * start until the answer is yes or the frames run out, then shows the object and calls back once.
 */
#include "platform/display/ShowWhenReady.h"

#include "platform/core/Loop.h"
#include "platform/display/Stage.h"

#include <memory>

namespace solvenna {

namespace {

bool isReady(const DisplayObject& object) {
    const Stage* stage = object.stage();
    return stage == nullptr || stage->prepareToShow(object);
}

} // namespace

Connection showWhenReady(Owner owner, DisplayObject& object, Callback shown) {
    object.setVisible(false);
    if (isReady(object)) {
        object.setVisible(true);
        shown();
        return {};
    }
    // Shared with the frame callback, which needs its own connection to cancel itself.
    struct Waiting {
        Weak<DisplayObject> object;
        Callback shown;
        Connection watch;
        int frames = 0;
    };
    const auto waiting = std::make_shared<Waiting>(Waiting{.object = object, .shown = std::move(shown)});
    waiting->watch = onFrameStart(owner, [waiting] {
        DisplayObject* art = waiting->object.get();
        if (!art) {
            waiting->watch.cancel();
            return;
        }
        // Callbacks 1 to 59 ask the stage; the 60th shows the art without asking.
        if (++waiting->frames < MOST_FRAMES_AWAITING_ART && !isReady(*art))
            return;
        waiting->watch.cancel();
        art->setVisible(true);
        const Callback shown = std::move(waiting->shown);
        shown();
    });
    return waiting->watch;
}

} // namespace solvenna
