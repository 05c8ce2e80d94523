/*
 * Replays drawings into a Cairo context and answers questions about their outlines. `trace` loads
 * a figure's path, `usePaint` sets its source, and `paintShape` joins the two for art in its own
 * colours and for silhouettes; hit tests trace the same way but paint nothing. The context's
 * matrix must be set beforehand, as points are transformed when they enter the path.
 */
#include "platform/display/render/Vectors.h"

#include "platform/display/render/Gradients.h"
#include "platform/display/render/Surface.h"

namespace solvenna::render {

namespace {

void trace(cairo_t* cairo, const Figure& figure) {
    cairo_new_path(cairo);
    for (const auto& [verb, to, first, second] : figure.path.segments()) {
        switch (verb) {
        case Path::Verb::Move: cairo_move_to(cairo, to.x, to.y); break;
        case Path::Verb::Line: cairo_line_to(cairo, to.x, to.y); break;
        case Path::Verb::Cubic: cairo_curve_to(cairo, first.x, first.y, second.x, second.y, to.x, to.y); break;
        case Path::Verb::Close: cairo_close_path(cairo); break;
        }
    }
    // Set for every figure, since the context would otherwise keep the rule of the one before.
    cairo_set_fill_rule(cairo, figure.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    if (figure.stroke) {
        cairo_set_line_width(cairo, figure.stroke->width);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    }
}

void usePaint(cairo_t* cairo, const Paint& paint) {
    if (paint.kind == Paint::Kind::Solid) {
        const Color color = paint.color;
        cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.alpha());
        return;
    }
    // Pixman works out gradients in 16.16 fixed point, which a gradient one unit long would make coarse.
    constexpr double LENGTH = 256;
    cairo_pattern_t* gradient = paint.kind == Paint::Kind::Linear ? cairo_pattern_create_linear(0, 0, LENGTH, 0)
                                                                  : cairo_pattern_create_radial(0, 0, 0, 0, 0, LENGTH);
    for (const auto& [offset, color] : paint.stops)
        cairo_pattern_add_color_stop_rgba(gradient, offset, color.r / 255.0, color.g / 255.0, color.b / 255.0,
                                          color.alpha());
    // Cairo wants the matrix from the shape to the gradient, hence the inverse; scaling it matches
    // the longer gradient, so a point halfway along, at 0.5, falls at 128.
    const cairo_matrix_t fromShape = toCairo(paint.matrix.inverted().scaled(LENGTH, LENGTH));
    cairo_pattern_set_matrix(gradient, &fromShape);
    cairo_set_source(cairo, gradient);
    // The context keeps a reference of its own to the pattern.
    cairo_pattern_destroy(gradient);
}

void paintShape(cairo_t* cairo, const ShapeData& shape, bool inItsColors) {
    for (const Figure& figure : shape.figures()) {
        trace(cairo, figure);
        if (figure.fill && !(inItsColors && fillWithGradient(cairo, *figure.fill))) {
            usePaint(cairo, inItsColors ? *figure.fill : Paint{});
            // The path is kept for the stroke, which goes over the fill.
            cairo_fill_preserve(cairo);
        }
        if (figure.stroke) {
            usePaint(cairo, inItsColors ? figure.stroke->paint : Paint{});
            cairo_stroke_preserve(cairo);
        }
    }
    // The last figure's path is still there, and would be filled along with the rectangle that
    // `paintPicture` adds next.
    cairo_new_path(cairo);
}

void paintPicture(cairo_t* cairo, const Surface& picture) {
    // The context's source keeps the view's Cairo surface after this object goes, but not the
    // pixels: the picture must last as long as that source is in use.
    const Surface source = picture.view();
    cairo_set_source_surface(cairo, source.cairo(), 0, 0);
    // Padding repeats the border pixels, so filtering does not fade the edges into transparency.
    // It applies to the current source and so has to follow setting it.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
    cairo_rectangle(cairo, 0, 0, picture.width(), picture.height());
    cairo_fill(cairo);
}

} // namespace

void paintArt(cairo_t* cairo, const Drawing& drawing) {
    if (drawing.shape)
        paintShape(cairo, *drawing.shape, true);
    if (drawing.picture)
        paintPicture(cairo, *drawing.picture);
}

void paintSilhouette(cairo_t* cairo, const Drawing& drawing) {
    if (drawing.shape)
        paintShape(cairo, *drawing.shape, false);
    if (drawing.picture)
        paintPicture(cairo, *drawing.picture);
    for (const Placed& child : drawing.children) {
        const cairo_matrix_t matrix = toCairo(child.matrix);
        // Saving confines the child's matrix to its own subtree, so that the next sibling starts
        // from the parent's again.
        cairo_save(cairo);
        cairo_transform(cairo, &matrix);
        paintSilhouette(cairo, *child.drawing);
        cairo_restore(cairo);
    }
}

bool figureContains(const Figure& figure, Point point) {
    if (const auto rect = figure.path.asRect(); rect && figure.fill && !figure.stroke)
        return rect->contains(point);
    // A stroke reaches half its width to each side of the path, and its round joins and caps no
    // further: a width of 4 inflates the bounds by 2. This spares most misses the tracing.
    const double reach = figure.stroke ? figure.stroke->width / 2 : 0;
    if (!figure.path.bounds().inflated(reach, reach).contains(point))
        return false;

    // No matrix is set, so the point is taken in the path's own coordinates.
    const Context cairo;
    trace(cairo, figure);
    return (figure.fill && cairo_in_fill(cairo, point.x, point.y)) ||
           (figure.stroke && cairo_in_stroke(cairo, point.x, point.y));
}

Path currentPath(cairo_t* cairo) {
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> copy(cairo_copy_path(cairo), cairo_path_destroy);
    Path path;
    // Each element is a header followed by its points, and its length counts both: 4 for a curve,
    // 2 for a line. Should the copy fail, Cairo reports no data and the path stays empty.
    for (int i = 0; i < copy->num_data; i += copy->data[i].header.length) {
        const auto point = [&](int n) { return Point{copy->data[i + n].point.x, copy->data[i + n].point.y}; };
        switch (copy->data[i].header.type) {
        case CAIRO_PATH_MOVE_TO: path.moveTo(point(1)); break;
        case CAIRO_PATH_LINE_TO: path.lineTo(point(1)); break;
        case CAIRO_PATH_CURVE_TO: path.cubicTo(point(1), point(2), point(3)); break;
        case CAIRO_PATH_CLOSE_PATH: path.close(); break;
        }
    }
    return path;
}

} // namespace solvenna::render
