// Shapes and pictures in Cairo's terms.
#pragma once

#include "platform/display/render/Drawing.h"

#include <cairo.h>

namespace solvenna::render {

/// Paints the shape or picture of a drawing, but not its children.
void paintArt(cairo_t* cairo, const Drawing& drawing);
/// Paints all of a drawing opaque, whatever its colours and effects: what it lets through when it is a mask.
void paintSilhouette(cairo_t* cairo, const Drawing& drawing);

[[nodiscard]] bool figureContains(const Figure& figure, Point point);
[[nodiscard]] Path currentPath(cairo_t* cairo);

} // namespace solvenna::render
