// An outline of straight lines and curves, built by drawing calls or read from SVG path syntax.
#pragma once

#include "platform/display/Geometry.h"

#include <string_view>
#include <vector>

namespace solvenna {

class Path {
public:
    enum class Verb : std::uint8_t { Move, Line, Cubic, Close };

    /// A move or line goes to `to`; a cubic goes there by way of the two control points.
    struct Segment {
        Verb verb = Verb::Move;
        Point to{};
        Point control1{};
        Point control2{};
    };

    /// Reads every SVG path command. Throws an Error that gives the offset of the first fault.
    [[nodiscard]] static Path parse(std::string_view svg);
    [[nodiscard]] static Path rect(const Rect& rect, double cornerRadius = 0);
    [[nodiscard]] static Path ellipse(Point center, double radiusX, double radiusY);

    Path& moveTo(Point to);
    Path& lineTo(Point to);
    Path& quadTo(Point control, Point to);
    Path& cubicTo(Point control1, Point control2, Point to);
    /// An elliptical arc from the current point, as SVG's "A" command.
    Path& arcTo(double radiusX, double radiusY, double rotationDegrees, bool largeArc, bool clockwise, Point to);
    Path& close();
    Path& append(const Path& other);

    [[nodiscard]] Path transformed(const Matrix& matrix) const;
    [[nodiscard]] const std::vector<Segment>& segments() const { return segments_; }
    [[nodiscard]] bool isEmpty() const { return segments_.empty(); }
    [[nodiscard]] Point currentPoint() const { return current_; }
    /// Tight: control points that lie off the curve do not count.
    [[nodiscard]] Rect bounds() const;
    /// The rectangle, when the outline is exactly one upright rectangle.
    [[nodiscard]] std::optional<Rect> asRect() const;

private:
    void ensureStarted();

    std::vector<Segment> segments_;
    Point start_;
    Point current_;
};

} // namespace solvenna
