// Lays a turned or scaled surface onto another with bilinear filtering. Cairo can do the same, but takes several times
// as long over a turned one, and wheels and sunbursts fill the screen.
#pragma once

#include "platform/display/render/Surface.h"

namespace solvenna::render {

/// `matrix` maps the source into the target. With `additive` the colours are added rather than laid over.
void resample(const Surface& source, const Matrix& matrix, double alpha, bool additive, Surface& target,
              const PixelRect& clip);

} // namespace solvenna::render
