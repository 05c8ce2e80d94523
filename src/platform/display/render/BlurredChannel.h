// One channel of a surface under a Gaussian blur. A wide blur is worked out on a coarser grid, so that it costs no more
// than a narrow one.
#pragma once

#include "platform/display/render/Surface.h"

#include <limits>
#include <vector>

namespace solvenna::render {

class BlurredChannel {
public:
    /// Whether a step that would leave the values as they are is skipped. Either way the values are the same, to the
    /// bit; only a check of that takes the long way.
    enum class Skips : std::uint8_t { Identity, None };

    /// The rows whose values are read, from `top` to before `bottom`, and how far up or down of them at most, any
    /// distance unless told: a band of a layer needs the values of its own rows alone, though the surface holds more
    /// for the blur to reach.
    struct Reading {
        int top = 0;
        int bottom = std::numeric_limits<int>::max();
        double offset = std::numeric_limits<double>::infinity();
    };

    /// `shift` is the channel's place in a pixel; `deviation` is in pixels. Only the grid that `reading` needs is
    /// blurred down, the rest left as it was gathered.
    BlurredChannel(const Surface& surface, int shift, Point deviation, Skips skips, Reading reading);
    /// Every row of it, from anywhere.
    BlurredChannel(const Surface& surface, int shift, Point deviation, Skips skips = Skips::Identity);

    /// The values, of 0 to 1, found `offset` away from each pixel of a row, which must lie within the reading.
    void readRow(int y, Point offset, std::vector<float>& values);

    /// How the rows of a blur of `deviation` pixels depend on each other.
    struct Rows {
        /// A row's value comes from no row further away than this.
        int reach;
        /// Rows to a cell of the grid: a part of the surface whose top lies on a whole cell is blurred the same apart,
        /// if it has `reach` rows more on each side.
        int step;
    };
    [[nodiscard]] static Rows rows(double deviation);

private:
    /// How the grid lies over one axis of the surface.
    struct Axis {
        Axis(int pixels, double pixelDeviation);

        int step;         ///< pixels to a cell
        double deviation; ///< in cells
        int margin;       ///< empty cells on each side, for the blur to spread into
        int cells;

        [[nodiscard]] double cellAt(double pixel) const { return (pixel + 0.5) / step - 0.5 + margin; }
    };

    void gather(const Surface& surface, int shift);
    /// The row of cells above the place that a value `offset` down from a pixel of row `y` is read from.
    [[nodiscard]] long long rowAbove(int y, double offset) const;

    Axis across_;
    Axis down_;
    Skips skips_;
    std::vector<float> cells_;
    std::vector<float> line_;
};

} // namespace solvenna::render
