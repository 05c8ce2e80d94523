// The overlay of a surface moved by whole pixels, eight pixels at a time, for a processor with 256-bit integer lanes:
// with the screen in cache, laying art over it is bound by the arithmetic rather than by memory.
#pragma once

#include "platform/display/render/Surface.h"

namespace solvenna::render {

/// The same pixels as `overlay` lays, with `coverage` out of 255 and within a part that the source covers.
void overlayWide(const Surface& source, int left, int top, std::uint32_t coverage, bool additive, Surface& target,
                 const PixelRect& part);

} // namespace solvenna::render
