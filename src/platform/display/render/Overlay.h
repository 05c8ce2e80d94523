// Lays a surface moved by whole pixels onto another without a Cairo context for each copy: most of what a frame
// paints is art laid over or faded, and a context costs more than copying a small part.
#pragma once

#include "platform/display/render/Surface.h"

namespace solvenna::render {

/// The weight out of 255 by which Cairo multiplies a surface that it paints with `alpha`.
[[nodiscard]] std::uint32_t coverageOf(double alpha);

/// Whether this processor has the 256-bit integer lanes with which `overlay` lays eight pixels at a time.
[[nodiscard]] bool canOverlayWide();

/// `source`, with its top left at `left`, `top` of `target`, within `clip`: laid over it, or with `additive` its
/// colours added. The same pixels as Cairo paints with the operator OVER or ADD and `alpha`, eight at a time with
/// `wide` and four otherwise.
void overlay(const Surface& source, int left, int top, double alpha, bool additive, Surface& target,
             const PixelRect& clip, bool wide = canOverlayWide());

/// Lays `color` over every pixel of `part`, or with `additive` adds it: the same pixels as `overlay` paints from a
/// surface all of that colour.
void overlayColor(std::uint32_t color, double alpha, bool additive, Surface& target, const PixelRect& part);

/// Takes `source`'s coverage, times `alpha`, out of `target` within `clip`, with `source`'s top left at `left`, `top`:
/// the same pixels as Cairo paints with the operator DEST_OUT.
void erase(const Surface& source, int left, int top, double alpha, Surface& target, const PixelRect& clip);
/// Copies `source`, with its top left at `left`, `top`, into `target` within `clip`, over whatever was there.
void replace(const Surface& source, int left, int top, Surface& target, const PixelRect& clip);

} // namespace solvenna::render
