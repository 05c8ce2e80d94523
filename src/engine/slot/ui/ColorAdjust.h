// Builds a colour-matrix filter from a chain of operations: `ColorAdjust().contrast(0.3).hue(90).filter()`.
#pragma once

#include "platform/display/Filter.h"

namespace solvenna::engine {

class ColorAdjust {
public:
    /// Whether an operation follows what has been built so far, or replaces it.
    enum Mode : std::uint8_t { ADD, CLEAR };
    /// The bits of the arguments of `setChannels`.
    enum Channel : std::uint8_t { RED = 1, GREEN = 2, BLUE = 4, ALPHA = 8 };

    static constexpr double R_LUM = 0.212671;
    static constexpr double G_LUM = 0.71516;
    static constexpr double B_LUM = 0.072169;

    explicit ColorAdjust(Mode initialMode = ADD) : mode(initialMode) {}

    ColorAdjust& reset();
    /// These two change nothing at 0.
    ColorAdjust& brightness(double value);
    ColorAdjust& contrast(double value);
    ColorAdjust& hue(double degrees);
    /// 0 is grey and 1 changes nothing.
    ColorAdjust& saturation(double value);
    ColorAdjust& colorize(std::uint32_t rgb, double amount = 1);
    ColorAdjust& tint(std::uint32_t rgb, double amount = 0.35);
    ColorAdjust& invert();
    ColorAdjust& sepia();
    /// White from that luminance up, of 255, and black below it.
    ColorAdjust& threshold(double value);
    ColorAdjust& alpha(double value);
    /// Each channel becomes the average of those that its argument marks.
    ColorAdjust& setChannels(unsigned red, unsigned green = 0, unsigned blue = 0, unsigned alpha = 0);

    const ColorMatrixFilter& filter() const { return filter_; }

    Mode mode;

private:
    ColorAdjust& apply(const ColorMatrixFilter& operation);

    ColorMatrixFilter filter_;
};

} // namespace solvenna::engine
