// One raster laid onto a surface. A frame is a list of these.
#pragma once

#include "platform/display/render/RasterCache.h"

#include <span>
#include <vector>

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

/// A part of the target that a blit hides, and the blit's place in its list.
struct HiddenPart {
    PixelRect part;
    std::size_t by;
};

/// The largest parts of `part` that the blits from `from` on hide, none over another: a window over the screen hides
/// much of it, and a sunburst and a dim behind it turn and fade over all the rest, so that what lies under the window
/// is not painted.
[[nodiscard]] std::vector<HiddenPart> hiddenParts(const PixelRect& part, std::span<const Blit> blits, std::size_t from);

/// Paints a part of the target as the blits make it up over `background`, from the last that hides all of it, and
/// nothing under the parts that blits above hide.
void paintBlits(Surface& target, const PixelRect& part, std::span<const Blit> blits, std::uint32_t background);

} // namespace solvenna::render
