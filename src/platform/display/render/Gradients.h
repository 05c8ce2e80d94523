// Fills with a gradient without Cairo's own gradients, which work every pixel out afresh in floating point and made a
// full-screen backdrop the dearest thing to rasterise at large window sizes.
#pragma once

#include "platform/display/ShapeData.h"

#include <cairo.h>

namespace solvenna::render {

/// Fills the current path of an image surface's context with a linear or radial gradient, as `cairo_fill_preserve`
/// would with Cairo's own, to within a level of each channel. Returns false, having done nothing, when the fill is too
/// small to gain by it or the target is not an image.
bool fillWithGradient(cairo_t* cairo, const Paint& paint);

} // namespace solvenna::render
