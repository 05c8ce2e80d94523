/*
 * Works out the results that need more than a line of arithmetic; each comes back as a new value
 * and nothing is changed in place. Matrices are chained from steps, and a mapped rectangle is
 * bounded from one mapped corner and its two edges. Tints and brightness both end as one
 * multiplier and one offset per channel.
 */
#include "platform/display/Geometry.h"

#include <array>
#include <charconv>
#include <cmath>

namespace solvenna {

double Point::length() const {
    return std::hypot(x, y);
}

Rect Rect::intersected(const Rect& other) const {
    // Rectangles that lie apart give a negative size here: 0 to 10 and 20 to 30 leave 20 to 10, a
    // width of -10. That becomes the zero rectangle below.
    const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                  std::min(bottom(), other.bottom()));
    return common.isEmpty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    // Both sides must be missing: a line of 5 by 0 still widens the result.
    if (other.width <= 0 && other.height <= 0)
        return *this;
    if (width <= 0 && height <= 0)
        return other;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Rect Rect::truncated() const {
    return {std::trunc(x), std::trunc(y), std::trunc(width), std::trunc(height)};
}

Rect Rect::roundedOut() const {
    // An edge that misses a whole number only by rounding must not claim another row.
    constexpr double SLACK = 1e-6;
    return fromEdges(std::floor(x + SLACK), std::floor(y + SLACK), std::ceil(right() - SLACK),
                     std::ceil(bottom() - SLACK));
}

Matrix Matrix::rotation(double degrees) {
    if (degrees == 0)
        return {};
    double sine = std::sin(toRadians(degrees));
    double cosine = std::cos(toRadians(degrees));
    // The computed sine of 180 degrees is about 1.2e-16, which would fail `isAxisAligned`, so
    // quarter turns are rounded to exactly 0, 1 or -1.
    if (std::fmod(degrees, 90) == 0) {
        sine = std::round(sine);
        cosine = std::round(cosine);
    }
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::compose(Point position, double scaleX, double scaleY, double degrees) {
    // Scaling comes before turning because two different scales applied afterwards would skew the
    // object.
    return scaling(scaleX, scaleY).rotated(degrees).translated(position.x, position.y);
}

bool Matrix::isInvertible() const {
    constexpr double SMALLEST_AREA = 1e-12;
    // The sum is finite only if the move and the determinant are. Scaling by 1e-7 both ways leaves
    // 1e-14, which counts as flat.
    return std::isfinite(determinant() + tx + ty) && std::abs(determinant()) > SMALLEST_AREA;
}

Matrix Matrix::inverted() const {
    if (!isInvertible())
        return scaling(0, 0);
    const double det = determinant();
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Point Matrix::stretch() const {
    return {std::hypot(a, b), std::hypot(c, d)};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point corner = apply(rect.topLeft());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // An edge shifts the corner only where it points left or up. A 10 by 4 rectangle at the
    // origin, turned by 90 degrees, has `across` (0, 10) and `down` (-4, 0): x is -4, y is 0, and
    // it is 4 wide and 10 high.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    const std::size_t digits = text.size() < 6 ? 1 : 2;
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits)
            return std::nullopt;
        // A single digit stands for itself twice: F is 15, and 15 * 17 is 255.
        if (digits == 1)
            channels[i] *= 0x11;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::mix(Color from, Color to, double amount) {
    const auto channel = [amount](double first, double second) {
        // An amount outside 0 to 1 runs past the end colours, so the value is clamped before it is
        // narrowed to eight bits.
        return static_cast<std::uint8_t>(std::lround(std::clamp(std::lerp(first, second, amount), 0.0, 255.0)));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

ColorTransform ColorTransform::tint(Color color, double amount) {
    const double kept = 1 - amount;
    // At an amount of 0.25, a red of 200 turns a red of 100 into 100 * 0.75 + 50 = 125. Alpha is
    // left alone.
    return {kept, kept, kept, 1, color.r * amount, color.g * amount, color.b * amount, 0};
}

ColorTransform ColorTransform::brightness(double amount) {
    return tint(Color::rgb(amount > 0 ? 0xFFFFFF : 0x000000), std::abs(amount));
}

ColorTransform ColorTransform::mix(const ColorTransform& from, const ColorTransform& to, double amount) {
    const auto between = [&](double ColorTransform::*part) { return std::lerp(from.*part, to.*part, amount); };
    using T = ColorTransform;
    return {between(&T::redMultiplier),   between(&T::greenMultiplier), between(&T::blueMultiplier),
            between(&T::alphaMultiplier), between(&T::redOffset),       between(&T::greenOffset),
            between(&T::blueOffset),      between(&T::alphaOffset)};
}

bool ColorTransform::isAlphaOnly() const {
    return *this == ColorTransform{.alphaMultiplier = alphaMultiplier};
}

} // namespace solvenna
