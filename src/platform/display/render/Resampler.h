// Lays a turned or scaled surface onto another with bilinear filtering. Cairo can do the same, but takes several times
// as long over a turned one, and wheels and sunbursts fill the screen.
#pragma once

#include "platform/display/render/Surface.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace solvenna::render {

/// The square blocks of a surface in which a sample finds nothing but clear pixels, reading as it does the pixel right
/// of it and the one below: resampling passes over them. A sunburst that turns is mostly clear between its rays and
/// around them.
class ClearBlocks {
public:
    ClearBlocks() = default;
    explicit ClearBlocks(const Surface& surface);

    /// Whether the four pixels from that one right and down are all clear, as far as is known.
    [[nodiscard]] bool isClearAround(int x, int y) const {
        return !shown_.empty() && !shown_[static_cast<std::size_t>(y >> SIDE_BITS) * columns_ + (x >> SIDE_BITS)];
    }
    [[nodiscard]] bool isEmpty() const { return shown_.empty(); }
    /// How far from the middle of the surface, as a sample places it half a pixel up and left, the pixels of the blocks
    /// that hold anything reach: a wheel's square raster is clear beyond its circle.
    [[nodiscard]] double reach() const { return reach_; }
    /// Whether enough of the blocks within that reach are clear to be worth looking up for each batch of samples: a
    /// wheel is solid within its circle, whereas a sunburst is mostly clear between its rays.
    [[nodiscard]] bool isWorthLookingUp() const { return worthLookingUp_; }

    static constexpr int SIDE_BITS = 3;

private:
    std::size_t columns_ = 0;
    std::vector<std::uint8_t> shown_;
    double reach_ = 0;
    bool worthLookingUp_ = false;
};

/// The clear blocks of a surface, found once, by whichever thread first asks.
class ClearBlocksOnce {
public:
    [[nodiscard]] const ClearBlocks& of(const Surface& surface) {
        std::call_once(found_, [&] { blocks_ = ClearBlocks(surface); });
        return blocks_;
    }

private:
    std::once_flag found_;
    ClearBlocks blocks_;
};

/// `matrix` maps the source into the target. With `additive` the colours are added rather than laid over. With
/// `clear`, the source's clear blocks are passed over.
void resample(const Surface& source, const Matrix& matrix, double alpha, bool additive, Surface& target,
              const PixelRect& clip, const ClearBlocks* clear = nullptr);

/// Whether `resample` may paint eight pixels at a time where the processor can, as it does unless told otherwise; it
/// paints the same pixels four at a time.
void resampleEightAtATime(bool allowed);

/// How far from the middle of the surface the middle of its farthest pixel that is not clear lies; negative when every
/// pixel is clear.
[[nodiscard]] double farthestShown(const Surface& source);

/// The pixels of the target that `resample` can change through `matrix`, where nothing of the source shows beyond
/// `farthest` from its middle: round art turned in a square raster reaches no further than its circle, whereas the
/// turned square's corners reach out a good deal further.
[[nodiscard]] PixelRect resampledReach(const Surface& source, const Matrix& matrix, double farthest);

} // namespace solvenna::render
