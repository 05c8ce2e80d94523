/*
 * Turns each colour operation into a matrix with a row for each output channel, made of four
 * factors and an offset on a scale of 0 to 255. Operations that need just a colour's own value,
 * the luminance and an offset go through mix(); the others fill their rows directly. The result
 * goes to apply(), which appends it to filter_ or replaces it, depending on the mode at that
 * moment. Calls can be chained, and in ADD mode their order matters.
 */
#include "engine/slot/ui/ColorAdjust.h"

#include <bit>
#include <cmath>
#include <numbers>

namespace solvenna::engine {

namespace {

constexpr int COLORS = 3;
constexpr int CHANNELS = 4;
constexpr int COLUMNS = CHANNELS + 1;
constexpr double FULL = 255;

using Rgb = std::array<double, COLORS>;

constexpr Rgb LUMINANCE{ColorAdjust::R_LUM, ColorAdjust::G_LUM, ColorAdjust::B_LUM};

Rgb operator*(const Rgb& color, double factor) {
    return {color[0] * factor, color[1] * factor, color[2] * factor};
}

Rgb gray(double value) {
    return {value, value, value};
}

Rgb channelsOf(std::uint32_t rgb) {
    return {static_cast<double>(rgb >> 16 & 0xFF), static_cast<double>(rgb >> 8 & 0xFF),
            static_cast<double>(rgb & 0xFF)};
}

/// A row of factors and an offset for each of red, green and blue; alpha is left alone.
ColorMatrixFilter fromRows(const std::array<Rgb, COLORS>& rows, const Rgb& offsets = {}) {
    ColorMatrixFilter filter;
    for (int row = 0; row < COLORS; ++row) {
        for (int column = 0; column < COLORS; ++column)
            filter.matrix[row * COLUMNS + column] = rows[row][column];
        filter.matrix[row * COLUMNS + CHANNELS] = offsets[row];
    }
    return filter;
}

/// Each colour keeps a share of itself, and gains a share of the luminance and an offset.
ColorMatrixFilter mix(double ownShare, const Rgb& luminanceShares, const Rgb& offsets) {
    std::array<Rgb, COLORS> rows{};
    for (int row = 0; row < COLORS; ++row) {
        rows[row] = LUMINANCE * luminanceShares[row];
        rows[row][row] += ownShare;
    }
    return fromRows(rows, offsets);
}

} // namespace

ColorAdjust& ColorAdjust::reset() {
    filter_ = {};
    return *this;
}

ColorAdjust& ColorAdjust::brightness(double value) {
    return apply(mix(1, {}, gray(FULL * value)));
}

ColorAdjust& ColorAdjust::contrast(double value) {
    constexpr double MIDDLE = 128;
    // 128 is the fixed point: at 0.5, 200 becomes 200 * 1.5 - 64 = 236, while 128 stays 128.
    return apply(mix(value + 1, {}, gray(-MIDDLE * value)));
}

ColorAdjust& ColorAdjust::hue(double degrees) {
    // These weights sum to 1 and the factors of s in each row to 0, so greys keep their value at
    // every angle. The plain numbers in the second row fit these weights, so neither can change
    // alone.
    constexpr double R = 0.213;
    constexpr double G = 0.715;
    constexpr double B = 0.072;
    const double c = std::cos(degrees * std::numbers::pi / 180);
    const double s = std::sin(degrees * std::numbers::pi / 180);
    return apply(fromRows({Rgb{R + c * (1 - R) - s * R, G - c * G - s * G, B - c * B + s * (1 - B)},
                           Rgb{R - c * R + s * 0.143, G + c * (1 - G) + s * 0.14, B - c * B - s * 0.283},
                           Rgb{R - c * R - s * (1 - R), G - c * G + s * G, B + c * (1 - B) + s * B}}));
}

ColorAdjust& ColorAdjust::saturation(double value) {
    return apply(mix(value, gray(1 - value), {}));
}

ColorAdjust& ColorAdjust::colorize(std::uint32_t rgb, double amount) {
    // The colour is scaled by the luminance, so at amount 1 black stays black and white becomes
    // rgb. In contrast, tint() adds the same amount of colour to dark and light alike.
    return apply(mix(1 - amount, channelsOf(rgb) * (amount / FULL), {}));
}

ColorAdjust& ColorAdjust::tint(std::uint32_t rgb, double amount) {
    return apply(mix(1 - amount, {}, channelsOf(rgb) * amount));
}

ColorAdjust& ColorAdjust::invert() {
    return apply(mix(-1, {}, gray(FULL)));
}

ColorAdjust& ColorAdjust::sepia() {
    return apply(fromRows({Rgb{0.393F, 0.769F, 0.189F}, Rgb{0.349F, 0.686F, 0.168F}, Rgb{0.272F, 0.534F, 0.131F}}));
}

ColorAdjust& ColorAdjust::threshold(double value) {
    constexpr double STEEPNESS = 256;
    // With a value of 100, luminance 99 gives -256 and 101 gives 256, both outside the range of 0
    // to 255, so hardly any grey is left between.
    return apply(mix(0, gray(STEEPNESS), gray(-STEEPNESS * value)));
}

ColorAdjust& ColorAdjust::alpha(double value) {
    ColorMatrixFilter operation;
    operation.matrix[COLORS * COLUMNS + COLORS] = value;
    return apply(operation);
}

ColorAdjust& ColorAdjust::setChannels(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
    const std::array<unsigned, CHANNELS> masks{red, green, blue, alpha};
    ColorMatrixFilter operation;
    for (int row = 0; row < CHANNELS; ++row) {
        const int marked = std::popcount(masks[row] & (RED | GREEN | BLUE | ALPHA));
        // Bit 0 belongs to the red column and bit 3 to alpha, so RED | GREEN gives two factors of
        // 0.5. An empty mask skips the division and leaves zeros: a call that omits the last
        // argument makes alpha 0.
        for (int column = 0; column < CHANNELS; ++column)
            operation.matrix[row * COLUMNS + column] = (masks[row] >> column & 1) != 0 ? 1.0 / marked : 0;
    }
    return apply(operation);
}

ColorAdjust& ColorAdjust::apply(const ColorMatrixFilter& operation) {
    filter_ = mode == ADD ? filter_.then(operation) : operation;
    return *this;
}

} // namespace solvenna::engine
