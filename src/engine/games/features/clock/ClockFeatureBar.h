// The clock's progress bar on a phone: an arrow that travels along the parts "plus" and "minus".
#pragma once

#include "platform/display/Container.h"

namespace solvenna::engine {

class ClockFeatureBar final : public Object {
public:
    /// Empty when the clock's art lacks any of the three parts. It ends with its owner.
    static Ref<ClockFeatureBar> find(const Container& clock, Owner owner);

    explicit ClockFeatureBar(const Container& clock);

    /// From -100 to 100.
    void setPercent(int percent);

private:
    void blink(DisplayObject& part);

    Ref<DisplayObject> arrow_;
    Ref<DisplayObject> plus_;
    Ref<DisplayObject> minus_;
    double arrowStartPos;
    int lastPercent = 0;
};

} // namespace solvenna::engine
