// Tweens of an object's colours. They belong to the object, and a time of 0 sets the colours at once.
#pragma once

#include "platform/core/Time.h"
#include "platform/display/DisplayObject.h"

namespace solvenna::engine {

struct Filters {
    static void applyGrayscale(DisplayObject& object, Seconds time = 1s);
    /// Stops a fade to grey where it is, and leaves the object's other tweens running.
    static void cancelGrayscale(DisplayObject& object);
    static void applyAdjustColor(DisplayObject& object, Seconds time = 1s, const ColorAdjustFilter& color = {},
                                 double alpha = 1);
};

} // namespace solvenna::engine
