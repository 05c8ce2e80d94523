/*
 * Turns colour adjustments into 4-by-5 matrices, makes default filters from type names, and works
 * out the area that filtered output covers. Saturation and hue each give a matrix, and `then`
 * folds a chain of them into one, so that `toMatrix` ends with a single filter. Bounds come from
 * the render effect that each filter is converted to.
 */
#include "platform/display/Filter.h"

#include "platform/display/render/Effects.h"

#include <cmath>

namespace solvenna {

namespace {

constexpr std::size_t ROW = 5;
// The three weights add up to 1, so greys keep their level at any saturation.
constexpr double LUMA_RED = 0.2225;
constexpr double LUMA_GREEN = 0.7169;
constexpr double LUMA_BLUE = 0.0606;

ColorMatrixFilter saturate(double saturation) {
    const std::array luma{LUMA_RED, LUMA_GREEN, LUMA_BLUE};
    ColorMatrixFilter filter;
    // Fills only the colour factors; alpha and the offsets stay neutral. At saturation 0.5 the red
    // row is 0.61125, 0.35845, 0.0303, which still adds up to 1.
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            filter.matrix[row * ROW + column] = luma[column] * (1 - saturation) + (row == column ? saturation : 0);
    return filter;
}

/// A turn about the grey axis that keeps the luminance.
ColorMatrixFilter rotateHue(double degrees) {
    // Each row adds up to 0, so adding any share of it leaves greys alone. At 0 degrees the sine
    // is 0 and the cosine 1, which gives the neutral matrix.
    constexpr std::array QUARTER_TURN{-0.213, -0.715, 0.928, 0.143, 0.140, -0.283, -0.787, 0.715, 0.072};
    ColorMatrixFilter filter = saturate(std::cos(toRadians(degrees)));
    for (std::size_t i = 0; i < QUARTER_TURN.size(); ++i)
        filter.matrix[i / 3 * ROW + i % 3] += QUARTER_TURN[i] * std::sin(toRadians(degrees));
    return filter;
}

} // namespace

ColorMatrixFilter ColorMatrixFilter::grayscale() {
    return saturate(0);
}

ColorMatrixFilter ColorMatrixFilter::from(const ColorTransform& transform) {
    return {{transform.redMultiplier,
             0,
             0,
             0,
             transform.redOffset, //
             0,
             transform.greenMultiplier,
             0,
             0,
             transform.greenOffset, //
             0,
             0,
             transform.blueMultiplier,
             0,
             transform.blueOffset, //
             0,
             0,
             0,
             transform.alphaMultiplier,
             transform.alphaOffset}};
}

ColorMatrixFilter ColorMatrixFilter::then(const ColorMatrixFilter& next) const {
    ColorMatrixFilter both;
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < ROW; ++column) {
            // Offsets pass through the next filter's factors and then gain its own offset. If this
            // one adds 10 to red and the next doubles red and adds 5, the result adds 2 * 10 + 5 =
            // 25.
            double sum = column == 4 ? next.matrix[row * ROW + 4] : 0;
            for (std::size_t k = 0; k < 4; ++k)
                sum += next.matrix[row * ROW + k] * matrix[k * ROW + column];
            both.matrix[row * ROW + column] = sum;
        }
    }
    return both;
}

ColorMatrixFilter ColorAdjustFilter::toMatrix() const {
    constexpr double MID_GREY = 128;
    constexpr double BRIGHTNESS_STEP = 100;
    // Contrast pivots on mid-grey: at 2 the offset is -128, and 128 maps to 2 * 128 - 128 = 128.
    // Brightness is added after that scaling, so contrast does not magnify it.
    const double offset = MID_GREY * (1 - contrast) + BRIGHTNESS_STEP * (brightness - 1);
    const auto levels = ColorMatrixFilter::from({contrast, contrast, contrast, 1, offset, offset, offset, 0});
    return rotateHue(hue).then(saturate(saturation)).then(levels);
}

std::optional<Filter> makeFilter(std::string_view kindName) {
    static const std::pair<std::string_view, Filter> KINDS[] = {
        {"BlurFilter", BlurFilter{}},
        {"GlowFilter", GlowFilter{}},
        {"DropShadowFilter", DropShadowFilter{}},
        {"BevelFilter", BevelFilter{}},
        {"GradientGlowFilter", GradientGlowFilter{}},
        {"GradientBevelFilter", GradientBevelFilter{}},
        {"ColorMatrixFilter", ColorMatrixFilter{}},
        {"ColorAdjustFilter", ColorAdjustFilter{}},
    };
    // "a.b:GlowFilter" is cut to "GlowFilter". The match is exact, case included.
    if (const auto qualifier = kindName.find_last_of(".:"); qualifier != std::string_view::npos)
        kindName.remove_prefix(qualifier + 1);
    for (const auto& [name, filter] : KINDS)
        if (name == kindName)
            return filter;
    return std::nullopt;
}

Rect filterBounds(const Filter& filter, const Rect& source) {
    // Nothing stays nothing: an empty area gets no soft edge around it.
    return source.isEmpty() ? source : render::toEffect(filter).bounds(source);
}

Rect filterBounds(const FilterList& filters, const Rect& source) {
    Rect bounds = source;
    // Each filter works on the output of the one before, so their margins add up in list order.
    for (const Filter& filter : filters)
        bounds = filterBounds(filter, bounds);
    return bounds;
}

} // namespace solvenna
