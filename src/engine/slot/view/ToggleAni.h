// The slide switch that starts auto spin: it opens, lets its knob be dragged down, and closes.
#pragma once

#include "platform/movie/Clip.h"

namespace solvenna::engine {

class ToggleAni final : public Object {
public:
    /// `onComplete` runs when the knob has arrived; the switch then closes.
    ToggleAni(Clip& clip, Callback onComplete);

    /// Also while it is still closing.
    void show();
    /// The clip leaves its parent once it has closed.
    void hide();

    Clip& mc() const { return *clip_; }
    double position() const { return knob_->y(); }
    void setPosition(double y);

private:
    void findParts();
    void beginDrag();
    void drag(double distance);
    void slideTo(
        double y, Callback then = [] {});
    void reset();

    Ref<Clip> clip_;
    Callback onComplete_;
    Ref<DisplayObject> knob_;
    Ref<DisplayObject> mask_;
    double startY_ = 0;
    double endY_ = 0;
    /// The clip's run and the wait for a press.
    Scope showing_;
    /// The drag or the slide that has the knob.
    Scope moving_;
};

} // namespace solvenna::engine
