#include "engine/slot/utils/Filters.h"

#include "engine/Tweens.h"

namespace solvenna::engine {

void Filters::applyGrayscale(DisplayObject& object, Seconds time) {
    tween(object, object, time).saturation(0);
}

void Filters::cancelGrayscale(DisplayObject& object) {
    // A new tween of the same property replaces the running one.
    if (isTweening(object))
        tween(object, object, 0s).saturation(object.colorAdjust().saturation);
}

void Filters::applyAdjustColor(DisplayObject& object, Seconds time, const ColorAdjustFilter& color, double alpha) {
    tween(object, object, time).adjustColor(color).alpha(alpha);
}

} // namespace solvenna::engine
