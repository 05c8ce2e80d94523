#include "platform/display/render/PaintCost.h"

#include "platform/display/render/Effects.h"
#include "platform/display/render/Surface.h"

#include <cmath>

namespace solvenna::render {

namespace {

/// What each thing counted costs, against a pixel of solid colour laid: timed on the sample games' art, and for the
/// filters, of which that art has few, reckoned from their loops over the pixels. A raster costs more than its fill:
/// its memory is mapped, cleared and looked over for opaque parts. A line costs about as much as a hundred pixels,
/// being cut into rows and sorted with its neighbours in each.
constexpr double RASTER = 10000;
constexpr double RASTER_PIXEL = 4.5;
constexpr double SEGMENT = 100;
constexpr double SOLID_PIXEL = 1;
constexpr double GRADIENT_PIXEL = 2.8;
constexpr double STROKE_PIXEL = 0.8;
constexpr double PICTURE_PIXEL = 0.8;
constexpr double BLUR_PIXEL = 1;
constexpr double EDGE_PIXEL = 3;
constexpr double RECOLOR_PIXEL = 1.5;
constexpr double MASK_PIXEL = 5;
constexpr double RECTANGLE_SIDES = 4;

/// A curve is traced as straight lines, more of them the longer it is on the screen.
double linesOfCurve(double pixelsLong) {
    return 1 + std::sqrt(pixelsLong);
}

double areaWithin(const Rect& shown, const Rect& clip) {
    return shown.intersected(clip).area();
}

struct Outline {
    double segments = 0;
    Rect bounds;
};

/// Its segments through the matrix, the curves measured by their control points, which is quick and near enough.
Outline outlineOf(const Path& path, const Matrix& toPixels) {
    Outline outline;
    Point from;
    double left = INFINITY;
    double top = INFINITY;
    double right = -INFINITY;
    double bottom = -INFINITY;
    const auto include = [&](Point point) {
        left = std::min(left, point.x);
        top = std::min(top, point.y);
        right = std::max(right, point.x);
        bottom = std::max(bottom, point.y);
    };
    for (const Path::Segment& segment : path.segments()) {
        const Point to = toPixels.apply(segment.to);
        include(to);
        if (segment.verb == Path::Verb::Cubic) {
            const Point first = toPixels.apply(segment.control1);
            const Point second = toPixels.apply(segment.control2);
            include(first);
            include(second);
            const double length = (first - from).length() + (second - first).length() + (to - second).length();
            outline.segments += linesOfCurve(length);
        } else if (segment.verb == Path::Verb::Line) {
            outline.segments += 1;
        }
        from = to;
    }
    if (right >= left && bottom >= top)
        outline.bounds = Rect::fromEdges(left, top, right, bottom);
    return outline;
}

bool isPlain(const Paint& paint) {
    return paint.kind == Paint::Kind::Solid;
}

} // namespace

void PaintCost::addDrawing(const Drawing& drawing, const Matrix& toPixels, const Rect& clip) {
    if (drawing.shape)
        for (const Figure& figure : drawing.shape->figures()) {
            const Outline outline = outlineOf(figure.path, toPixels);
            if (figure.fill) {
                segments += outline.segments;
                (isPlain(*figure.fill) ? solidPixels : gradientPixels) += areaWithin(outline.bounds, clip);
            }
            if (figure.stroke) {
                // The stroke is an outline of its own on either side, and a round join at every corner.
                const Point stretch = toPixels.stretch();
                const double width = figure.stroke->width * (stretch.x + stretch.y) / 2;
                segments += 2 * outline.segments + outline.segments * linesOfCurve(width);
                strokePixels += areaWithin(outline.bounds.inflated(width / 2, width / 2), clip);
            }
        }
    if (drawing.picture)
        picturePixels += areaWithin(toPixels.apply(drawing.picture->area().toRect()), clip);
    for (const Placed& child : drawing.children)
        addPlaced(child, toPixels, clip);
}

void PaintCost::addPlaced(const Placed& placed, const Matrix& toParentPixels, const Rect& clip) {
    if (!placed.drawing || placed.coverage <= 0)
        return;
    const Matrix toPixels = placed.matrix.then(toParentPixels);
    const Rect shown = toPixels.apply(placed.unmaskedBounds()).intersected(clip);
    if (shown.isEmpty())
        return;
    const bool layered = placed.effects || (placed.mask && !placed.mask->rectangle) || placed.drawing->isolated;
    if (layered) {
        addRaster(shown.area());
        if (placed.effects)
            addEffects(*placed.effects, shown.area());
        if (placed.mask)
            addMask(*placed.mask, placed.maskMatrix.then(toPixels), shown);
    }
    addDrawing(*placed.drawing, toPixels, shown);
}

void PaintCost::addEffects(std::span<const Effect> effects, double pixels) {
    for (const Effect& effect : effects) {
        switch (effect.kind) {
        case Effect::Kind::Recolor: recolorPixels += pixels; break;
        // Every channel is blurred.
        case Effect::Kind::Blur: blurPixels += 4 * pixels; break;
        // The alpha is blurred and read once, or twice for a bevel, and the colours found from it.
        case Effect::Kind::Glow: edgePixels += pixels; break;
        case Effect::Kind::Bevel: edgePixels += 2 * pixels; break;
        }
    }
}

void PaintCost::addMask(const Drawing& mask, const Matrix& toPixels, const Rect& clip) {
    addRaster(clip.area());
    addSilhouette(mask, toPixels, clip);
    maskPixels += clip.area();
}

void PaintCost::addSilhouette(const Drawing& drawing, const Matrix& toPixels, const Rect& clip) {
    PaintCost inColor;
    inColor.addDrawing(drawing, toPixels, clip);
    // Its gradients are painted plain, and its effects not at all.
    segments += inColor.segments;
    solidPixels += inColor.solidPixels + inColor.gradientPixels;
    strokePixels += inColor.strokePixels;
    picturePixels += inColor.picturePixels;
}

double PaintCost::total() const {
    return RASTER * rasters + RASTER_PIXEL * rasterPixels + SEGMENT * segments + SOLID_PIXEL * solidPixels +
           GRADIENT_PIXEL * gradientPixels + STROKE_PIXEL * strokePixels + PICTURE_PIXEL * picturePixels +
           BLUR_PIXEL * blurPixels + EDGE_PIXEL * edgePixels + RECOLOR_PIXEL * recolorPixels + MASK_PIXEL * maskPixels;
}

double PaintCost::ofPlainRaster(double pixels) {
    PaintCost cost;
    cost.addRaster(pixels);
    cost.segments = RECTANGLE_SIDES;
    cost.solidPixels = pixels;
    return cost.total();
}

} // namespace solvenna::render
