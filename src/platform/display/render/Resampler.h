// Lays a turned or scaled surface onto another with bilinear filtering. Cairo can do the same, but takes several times
// as long over a turned one, and wheels and sunbursts fill the screen.
#pragma once

#include "platform/display/render/Surface.h"

namespace solvenna::render {

/// `matrix` maps the source into the target. With `additive` the colours are added rather than laid over.
void resample(const Surface& source, const Matrix& matrix, double alpha, bool additive, Surface& target,
              const PixelRect& clip);

/// How far from the middle of the surface the middle of its farthest pixel that is not clear lies; negative when every
/// pixel is clear.
[[nodiscard]] double farthestShown(const Surface& source);

/// The pixels of the target that `resample` can change through `matrix`, where nothing of the source shows beyond
/// `farthest` from its middle: round art turned in a square raster reaches no further than its circle, whereas the
/// turned square's corners reach out a good deal further.
[[nodiscard]] PixelRect resampledReach(const Surface& source, const Matrix& matrix, double farthest);

} // namespace solvenna::render
