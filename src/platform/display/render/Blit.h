// One raster laid onto a surface. A frame is a list of these.
#pragma once

#include "platform/display/render/RasterCache.h"

namespace solvenna::render {

struct Blit {
    SharedRaster raster;
    /// From the raster's pixels to the target's: a move by whole pixels unless the raster is turning or scaling.
    Matrix matrix;
    /// The pixels of the target that it may touch.
    PixelRect area;
    double alpha = 1;
    BlendMode blend = BlendMode::Normal;

    [[nodiscard]] bool isPlainCopy() const;
    /// Whether nothing below it shows anywhere in that part of the target.
    [[nodiscard]] bool hides(const PixelRect& part) const;
    [[nodiscard]] std::uint64_t signature() const;
    void paint(Surface& target, const PixelRect& part) const;
};

/// Paints a part of the target as the blits make it up over `background`, from the last that hides all of it.
void paintBlits(Surface& target, const PixelRect& part, std::span<const Blit> blits, std::uint32_t background);

} // namespace solvenna::render
