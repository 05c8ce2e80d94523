/*
 * Builds paints and the immutable art of shapes. Each gradient goes through one helper that falls
 * back to a solid colour, and ShapeData works out its bounds and signature once, in its
 * constructor.
 */
#include "platform/display/ShapeData.h"

#include "platform/display/render/Signature.h"
#include "platform/display/render/Vectors.h"

namespace solvenna {

namespace {

// Without stops the result is transparent black. With one stop, or a matrix that cannot be
// inverted, it is the last stop's colour and keeps no stops, so a gradient squashed flat stays
// solid through later transforms.
Paint gradient(Paint::Kind kind, const Matrix& matrix, std::vector<GradientStop> stops) {
    Paint paint(stops.empty() ? Color{0, 0, 0, 0} : stops.back().color);
    if (matrix.isInvertible() && stops.size() > 1) {
        paint.kind = kind;
        paint.matrix = matrix;
        paint.stops = std::move(stops);
    }
    return paint;
}

void sign(render::Signature& signature, const Paint& paint) {
    signature.add(paint.kind, paint.color, paint.matrix, paint.stops);
}

void sign(render::Signature& signature, const Figure& figure) {
    for (const Path::Segment& segment : figure.path.segments())
        signature.add(segment.verb, segment.to, segment.control1, segment.control2);
    // The flags tell a fill from a stroke of the same paint, and -1 tells no stroke from one of
    // width 0.
    signature.add(figure.evenOdd, figure.fill.has_value(), figure.stroke ? figure.stroke->width : -1);
    if (figure.fill)
        sign(signature, *figure.fill);
    if (figure.stroke)
        sign(signature, figure.stroke->paint);
}

} // namespace

Paint Paint::linear(Point from, Point to, std::vector<GradientStop> stops) {
    const Point along = to - from;
    // From (10, 20) to (40, 60), `along` is (30, 40), so (1, 0) lands on (40, 60). The other axis
    // is `along` turned a quarter. Equal points give a matrix without an inverse, hence a solid
    // colour.
    return gradient(Kind::Linear, {along.x, along.y, -along.y, along.x, from.x, from.y}, std::move(stops));
}

Paint Paint::radial(Point center, double radiusX, double radiusY, std::vector<GradientStop> stops) {
    return gradient(Kind::Radial, Matrix::compose(center, radiusX, radiusY, 0), std::move(stops));
}

Paint Paint::transformed(const Matrix& by) const {
    return kind == Kind::Solid ? *this : gradient(kind, matrix.then(by), stops);
}

Paint Paint::faded(double alpha) const {
    Paint paint = *this;
    paint.color = color.withAlpha(color.alpha() * alpha);
    for (GradientStop& stop : paint.stops)
        stop.color = stop.color.withAlpha(stop.color.alpha() * alpha);
    return paint;
}

ShapeData::ShapeData(std::vector<Figure> figures) : figures_(std::move(figures)) {
    render::Signature signature;
    for (const Figure& figure : figures_) {
        // Such a figure stays in `figures_` but affects neither bounds nor signature.
        if (figure.path.isEmpty())
            continue;
        const Rect outline = figure.path.bounds();
        // Half a stroke lies outside its outline: a width of 6 adds 3 on each side.
        const double reach = figure.stroke ? std::max(figure.stroke->width, 0.0) / 2 : 0;
        boundsWithoutStrokes_ = boundsWithoutStrokes_.united(outline);
        bounds_ = bounds_.united(outline.inflated(reach, reach));
        sign(signature, figure);
    }
    signature_ = signature.value();
}

bool ShapeData::contains(Point point) const {
    return bounds_.contains(point) && std::any_of(figures_.begin(), figures_.end(), [point](const Figure& figure) {
               return render::figureContains(figure, point);
           });
}

} // namespace solvenna
