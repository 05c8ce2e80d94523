// The value types of the display tree: points, rectangles, matrices and colours. Lengths are stage units and y points
// down.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace solvenna {

[[nodiscard]] constexpr double toRadians(double degrees) {
    return degrees * (3.14159265358979323846 / 180);
}
[[nodiscard]] constexpr double toDegrees(double radians) {
    return radians * (180 / 3.14159265358979323846);
}

struct Point {
    double x = 0;
    double y = 0;

    [[nodiscard]] double length() const;

    friend constexpr Point operator+(Point p, Point q) { return {p.x + q.x, p.y + q.y}; }
    friend constexpr Point operator-(Point p, Point q) { return {p.x - q.x, p.y - q.y}; }
    friend constexpr Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] static constexpr Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    [[nodiscard]] constexpr double left() const { return x; }
    [[nodiscard]] constexpr double top() const { return y; }
    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point topLeft() const { return {x, y}; }
    [[nodiscard]] constexpr Point bottomRight() const { return {right(), bottom()}; }
    [[nodiscard]] constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    [[nodiscard]] constexpr double area() const { return isEmpty() ? 0 : width * height; }

    /// The left and top edges belong to the rectangle, the other two do not.
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }
    [[nodiscard]] constexpr bool contains(const Rect& r) const {
        return r.x >= x && r.right() <= right() && r.y >= y && r.bottom() <= bottom();
    }
    [[nodiscard]] bool intersects(const Rect& other) const { return !intersected(other).isEmpty(); }
    [[nodiscard]] Rect intersected(const Rect& other) const;
    /// A rectangle with neither width nor height adds nothing.
    [[nodiscard]] Rect united(const Rect& other) const;
    [[nodiscard]] constexpr Rect inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }
    [[nodiscard]] constexpr Rect translated(Point by) const { return {x + by.x, y + by.y, width, height}; }
    /// Each of the four numbers cut towards zero.
    [[nodiscard]] Rect truncated() const;
    /// The smallest rectangle of whole numbers around this one.
    [[nodiscard]] Rect roundedOut() const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty). Steps read in the order in which they happen:
/// `Matrix::translation(-x, -y).scaled(2, 2)` moves first and then scales.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    [[nodiscard]] static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise, about the origin.
    [[nodiscard]] static Matrix rotation(double degrees);
    /// Scales, turns and then moves, as an object's properties do.
    [[nodiscard]] static Matrix compose(Point position, double scaleX, double scaleY, double degrees);

    [[nodiscard]] constexpr Matrix then(const Matrix& m) const {
        return {a * m.a + b * m.c, a * m.b + b * m.d,          c * m.a + d * m.c,
                c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
    }
    [[nodiscard]] constexpr Matrix translated(double x, double y) const { return {a, b, c, d, tx + x, ty + y}; }
    [[nodiscard]] constexpr Matrix scaled(double x, double y) const { return then(scaling(x, y)); }
    [[nodiscard]] Matrix rotated(double degrees) const { return then(rotation(degrees)); }
    /// Without the move.
    [[nodiscard]] constexpr Matrix linear() const { return {a, b, c, d, 0, 0}; }

    [[nodiscard]] constexpr double determinant() const { return a * d - b * c; }
    [[nodiscard]] bool isInvertible() const;
    /// A matrix that flattens everything has no inverse, and gives one that maps everything to the origin.
    [[nodiscard]] Matrix inverted() const;
    [[nodiscard]] constexpr bool isAxisAligned() const { return b == 0 && c == 0; }
    /// How much a unit of each axis is stretched.
    [[nodiscard]] Point stretch() const;

    [[nodiscard]] constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounds of the mapped rectangle.
    [[nodiscard]] Rect apply(const Rect& rect) const;

    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

/// Eight bits a channel, not premultiplied.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    /// From 0xRRGGBB and an alpha of 0 to 1.
    [[nodiscard]] static constexpr Color rgb(std::uint32_t value, double alpha = 1) {
        return Color{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                     static_cast<std::uint8_t>(value)}
            .withAlpha(alpha);
    }
    /// From "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    [[nodiscard]] static std::optional<Color> parse(std::string_view text);
    /// `amount` 0 gives `from` and 1 gives `to`.
    [[nodiscard]] static Color mix(Color from, Color to, double amount);

    [[nodiscard]] constexpr std::uint32_t toRgb() const { return static_cast<std::uint32_t>(r << 16 | g << 8 | b); }
    [[nodiscard]] constexpr double alpha() const { return a / 255.0; }
    [[nodiscard]] constexpr Color withAlpha(double alpha) const {
        return {r, g, b, static_cast<std::uint8_t>(alpha > 0 ? std::min(alpha, 1.0) * 255 + 0.5 : 0)};
    }

    friend constexpr bool operator==(Color, Color) = default;
};

struct GradientStop {
    double offset = 0; ///< 0 to 1
    Color color;

    friend constexpr bool operator==(const GradientStop&, const GradientStop&) = default;
};

/// Each channel is multiplied and then has its offset, of -255 to 255, added.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    /// Mixes towards a colour; an amount of 1 paints everything in it.
    [[nodiscard]] static ColorTransform tint(Color color, double amount = 1);
    /// -1 is black, 0 unchanged and 1 white.
    [[nodiscard]] static ColorTransform brightness(double amount);
    [[nodiscard]] static ColorTransform mix(const ColorTransform& from, const ColorTransform& to, double amount);

    /// True when it does no more than fade.
    [[nodiscard]] bool isAlphaOnly() const;

    friend constexpr bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

/// How an object is laid over what is below it. `Layer` draws its children together first; an `Erase` child cuts its
/// shape out of the siblings below it.
enum class BlendMode : std::uint8_t { Normal, Layer, Add, Multiply, Screen, Erase };

} // namespace solvenna
