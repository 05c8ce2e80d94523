/*
 * Draws a source object into the bitmap's own image through a matrix fixed at construction, which
 * each refresh uses again along with the image filters.
 */
#include "platform/display/Snapshot.h"

namespace solvenna {

namespace {

int sideFor(double length) {
    // Anything below 1 gives 1, so an empty source still has an image; 12.7 gives 12.
    return length >= 1 ? static_cast<int>(std::min<double>(length, Image::MAX_SIDE)) : 1;
}

} // namespace

Snapshot::Snapshot(DisplayObject& source, int width, int height, const Matrix& matrix)
    : Bitmap(make<Image>(sideFor(width), sideFor(height))), source_(source), sourceMatrix_(matrix) {
    refresh();
}

Snapshot::Snapshot(DisplayObject& source) : source_(source) {
    const Rect area = source.bounds(Extent::Filters).roundedOut();
    // With bounds starting at (-3, 5), the shift of (3, -5) brings that corner to the image's
    // origin, and the position set below puts it back.
    sourceMatrix_ = source.matrix().translated(-area.x, -area.y);
    setImage(make<Image>(sideFor(area.width), sideFor(area.height)));
    setPosition(area.topLeft());
    refresh();
}

void Snapshot::refresh() {
    if (image())
        image()->redraw(*source_, sourceMatrix_, imageFilters_);
}

void Snapshot::setImageFilters(FilterList filters) {
    imageFilters_ = std::move(filters);
    refresh();
}

} // namespace solvenna
