/*
 * Builds outlines from moves, lines and cubic curves, and measures them. Quadratic curves and arcs
 * are turned into cubics as they are added, so the measuring code has no other curve to handle.
 * `current_` is where the next segment starts and `start_` is where `close` returns to; both must
 * follow every change to the segments.
 */
#include "platform/display/Path.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace solvenna {

namespace {

/// The smallest interval around the numbers that it is shown.
struct Span {
    // Starts inside out, so that the first number sets both ends. While `low` is above `high`,
    // nothing has been included.
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void include(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }

    /// Includes the turning points of one coordinate of a cubic curve.
    void includeBulge(double p0, double p1, double p2, double p3) {
        const auto includeAt = [&](double t) {
            const double s = 1 - t;
            // The ends of the curve are left to the caller, which includes them itself.
            if (t > 0 && t < 1)
                include(s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3);
        };
        // These are the coefficients of the curve's slope, divided by 3, as a quadratic in t. For
        // 0, 1, 1, 0 they are 0, -2 and 1, so the turn is at t = 0.5 and the curve reaches 0.75,
        // not the 1 of its control points.
        const double a = p3 - p0 + 3 * (p1 - p2);
        const double b = 2 * (p0 - 2 * p1 + p2);
        const double c = p1 - p0;
        // Without a square term the slope is a straight line with at most one zero, and the
        // formula below would divide by almost nothing.
        if (std::abs(a) < 1e-9) {
            if (b != 0)
                includeAt(-c / b);
        } else if (const double discriminant = b * b - 4 * a * c; discriminant >= 0) {
            includeAt((-b + std::sqrt(discriminant)) / (2 * a));
            includeAt((-b - std::sqrt(discriminant)) / (2 * a));
        }
    }
};

/// Adds an arc of the unit circle, mapped by `toPath`, as cubics of at most a quarter turn.
void addUnitArc(Path& path, const Matrix& toPath, double from, double sweep, Point end) {
    // The small allowance keeps a full turn at 4 pieces when rounding puts the quotient just above
    // 4. Even a tiny sweep gets one piece.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)));
    const double step = sweep / pieces;
    // The handle length that makes a cubic follow a circle, about 0.5523 for a quarter turn. A
    // negative sweep makes it negative, which turns the handles round as well.
    const double handle = 4.0 / 3 * std::tan(step / 4);
    for (int i = 0; i < pieces; ++i) {
        const Point p{std::cos(from + i * step), std::sin(from + i * step)};
        const Point q{std::cos(from + (i + 1) * step), std::sin(from + (i + 1) * step)};
        // The path must already stand at the start of the arc, as only the handles use `p` here.
        // The last piece ends on `end` itself, so rounding leaves no gap.
        path.cubicTo(toPath.apply(p + Point{-p.y, p.x} * handle), toPath.apply(q - Point{-q.y, q.x} * handle),
                     i + 1 == pieces ? end : toPath.apply(q));
    }
}

} // namespace

Path Path::rect(const Rect& rect, double cornerRadius) {
    // The radius is held between 0 and half the shorter side. At 0 each `arcTo` below finds itself
    // already at its target and adds nothing, which leaves a move, four lines and a close.
    const double r = std::max(0.0, std::min({cornerRadius, rect.width / 2, rect.height / 2}));
    Path path;
    path.moveTo({rect.left() + r, rect.top()});
    path.lineTo({rect.right() - r, rect.top()}).arcTo(r, r, 0, false, true, {rect.right(), rect.top() + r});
    path.lineTo({rect.right(), rect.bottom() - r}).arcTo(r, r, 0, false, true, {rect.right() - r, rect.bottom()});
    path.lineTo({rect.left() + r, rect.bottom()}).arcTo(r, r, 0, false, true, {rect.left(), rect.bottom() - r});
    path.lineTo({rect.left(), rect.top() + r}).arcTo(r, r, 0, false, true, {rect.left() + r, rect.top()});
    path.close();
    return path;
}

Path Path::ellipse(Point center, double radiusX, double radiusY) {
    const Point start{center.x + radiusX, center.y};
    Path path;
    path.moveTo(start);
    addUnitArc(path, Matrix::compose(center, radiusX, radiusY, 0), 0, 2 * std::numbers::pi, start);
    path.close();
    return path;
}

// Makes every run of lines or curves begin with a move, also after a close, where it resumes from
// the point that the close returned to.
void Path::ensureStarted() {
    if (segments_.empty() || segments_.back().verb == Verb::Close)
        moveTo(current_);
}

Path& Path::moveTo(Point to) {
    segments_.push_back({Verb::Move, to});
    start_ = current_ = to;
    return *this;
}

Path& Path::lineTo(Point to) {
    ensureStarted();
    segments_.push_back({Verb::Line, to});
    current_ = to;
    return *this;
}

Path& Path::quadTo(Point control, Point to) {
    // The cubic with the same shape has its control points two thirds of the way to the single
    // one: from 0 by way of 3 to 6 gives 2 and 4.
    return cubicTo(current_ + (control - current_) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
}

Path& Path::cubicTo(Point control1, Point control2, Point to) {
    ensureStarted();
    segments_.push_back({Verb::Cubic, to, control1, control2});
    current_ = to;
    return *this;
}

Path& Path::arcTo(double radiusX, double radiusY, double rotationDegrees, bool largeArc, bool clockwise, Point to) {
    if (to == current_)
        return *this;

    // Work where the ellipse is a unit circle and the chord's middle is the origin.
    Matrix toPath = Matrix::compose((current_ + to) * 0.5, std::abs(radiusX), std::abs(radiusY), rotationDegrees);
    Point half = toPath.inverted().apply(current_);
    const double halfLength = half.length();
    // A radius of 0 has no inverse and maps the point to the origin, so the length is 0 and the
    // arc becomes a straight line. Infinite and NaN lengths end here too.
    if (!std::isnormal(halfLength))
        return lineTo(to);
    // The radii are too small to span the two points, so both grow by the same factor. With radii
    // of 1 and points 4 apart the factor is 2, and the arc becomes half a circle.
    if (halfLength > 1) {
        toPath = Matrix::scaling(halfLength, halfLength).then(toPath);
        half = half * (1 / halfLength);
    }

    // `halfLength` still has its value from before any growth, so a grown ellipse gets 0 here and
    // its centre lies on the chord. For 0.6 the centre is 0.8 away from the chord.
    const double fromChord = std::sqrt(std::max(0.0, 1 - halfLength * halfLength)) / half.length();
    // Two circles pass through both points; the flags decide on which side of the chord the centre
    // lies.
    const Point center = Point{half.y, -half.x} * (largeArc == clockwise ? -fromChord : fromChord);
    const double from = std::atan2(half.y - center.y, half.x - center.x);
    // For a half length of 0.6 this is about 73.7 degrees, which leaves about 286.3 for the large
    // arc.
    const double shortWay = 2 * std::asin(std::min(halfLength, 1.0));
    const double sweep = largeArc ? 2 * std::numbers::pi - shortWay : shortWay;
    addUnitArc(*this, Matrix::translation(center.x, center.y).then(toPath), from, clockwise ? sweep : -sweep, to);
    return *this;
}

Path& Path::close() {
    if (!segments_.empty())
        segments_.push_back({Verb::Close, start_});
    current_ = start_;
    return *this;
}

Path& Path::append(const Path& other) {
    segments_.insert(segments_.end(), other.segments_.begin(), other.segments_.end());
    // An empty path must not move the current point.
    if (!other.isEmpty()) {
        start_ = other.start_;
        current_ = other.current_;
    }
    return *this;
}

Path Path::transformed(const Matrix& matrix) const {
    Path path = *this;
    for (Segment& segment : path.segments_)
        segment = {segment.verb, matrix.apply(segment.to), matrix.apply(segment.control1),
                   matrix.apply(segment.control2)};
    // Lines and curves added afterwards have to continue from the mapped position.
    path.start_ = matrix.apply(start_);
    path.current_ = matrix.apply(current_);
    return path;
}

Rect Path::bounds() const {
    Span across;
    Span down;
    Point from;
    for (const Segment& segment : segments_) {
        // A move with nothing drawn from it does not widen the bounds.
        if (segment.verb != Verb::Move) {
            for (const Point end : {from, segment.to}) {
                across.include(end.x);
                down.include(end.y);
            }
        }
        if (segment.verb == Verb::Cubic) {
            across.includeBulge(from.x, segment.control1.x, segment.control2.x, segment.to.x);
            down.includeBulge(from.y, segment.control1.y, segment.control2.y, segment.to.y);
        }
        from = segment.to;
    }
    return across.low <= across.high ? Rect::fromEdges(across.low, down.low, across.high, down.high) : Rect{};
}

std::optional<Rect> Path::asRect() const {
    constexpr std::size_t MOST_SEGMENTS = 6;
    if (segments_.empty() || segments_.size() > MOST_SEGMENTS)
        return std::nullopt;

    // Straight edges that enclose the whole of their own bounds can only be those bounds.
    double twiceArea = 0;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        if (segments_[i].verb == Verb::Cubic || (i > 0 && segments_[i].verb == Verb::Move))
            return std::nullopt;
        const Point p = segments_[i].to;
        const Point q = segments_[(i + 1) % segments_.size()].to;
        // Sums the cross products of neighbouring corners, with the last joined to the first, so
        // an unclosed outline counts as closed. A 10 by 4 rectangle gives 80 in one direction and
        // -80 in the other.
        twiceArea += p.x * q.y - q.x * p.y;
    }
    const Rect box = bounds();
    // Half of 80 equals the box's area of 40, while a triangle in the same box has only 20 and is
    // turned down.
    if (box.isEmpty() || std::abs(std::abs(twiceArea) / 2 - box.area()) > 1e-6)
        return std::nullopt;
    return box;
}

} // namespace solvenna
