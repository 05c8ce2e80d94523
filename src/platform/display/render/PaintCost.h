// What making a raster will cost, counted from the art before it is painted: the outlines that it traces, the pixels
// that each fill, picture and filter covers. Its area alone says little: a panel of one gradient and an emblem of a
// thousand curves under a glow can be the same size and differ in cost many times over.
#pragma once

#include "platform/display/render/Drawing.h"

#include <span>

namespace solvenna::render {

struct PaintCost {
    /// Each counted in device pixels, or in rasters and segments traced.
    double rasters = 0;
    double rasterPixels = 0;
    double segments = 0;
    double solidPixels = 0;
    double gradientPixels = 0;
    double strokePixels = 0;
    double picturePixels = 0;
    double blurPixels = 0;
    double edgePixels = 0;
    double recolorPixels = 0;
    double maskPixels = 0;

    /// The raster itself, cleared and looked over, of that many pixels.
    void addRaster(double pixels) {
        ++rasters;
        rasterPixels += pixels;
    }
    /// A drawing with its children, placed by `toPixels` and cut to `clip`, in pixels.
    void addDrawing(const Drawing& drawing, const Matrix& toPixels, const Rect& clip);
    void addPlaced(const Placed& placed, const Matrix& toParentPixels, const Rect& clip);
    /// The filters that change all of `pixels`, as a layer's do.
    void addEffects(std::span<const Effect> effects, double pixels);
    /// A mask painted opaque, as a layer's stencil, and laid over the layer within `clip`.
    void addMask(const Drawing& mask, const Matrix& toPixels, const Rect& clip);
    /// A drawing painted opaque, whatever its colours and effects.
    void addSilhouette(const Drawing& drawing, const Matrix& toPixels, const Rect& clip);

    /// The whole, in what laying a pixel of solid colour costs.
    [[nodiscard]] double total() const;

    /// Of a raster of that many pixels that a rectangle of solid colour fills.
    [[nodiscard]] static double ofPlainRaster(double pixels);
};

} // namespace solvenna::render
