#include "platform/display/render/Blit.h"

#include "platform/display/render/Overlay.h"
#include "platform/display/render/Resampler.h"
#include "platform/display/render/Signature.h"

#include <algorithm>
#include <cmath>

namespace solvenna::render {

namespace {

cairo_operator_t toCairo(BlendMode blend) {
    switch (blend) {
    case BlendMode::Add: return CAIRO_OPERATOR_ADD;
    case BlendMode::Multiply: return CAIRO_OPERATOR_MULTIPLY;
    case BlendMode::Screen: return CAIRO_OPERATOR_SCREEN;
    case BlendMode::Erase: return CAIRO_OPERATOR_DEST_OUT;
    default: return CAIRO_OPERATOR_OVER;
    }
}

} // namespace

bool Blit::isPlainCopy() const {
    return matrix == Matrix::translation(std::floor(matrix.tx), std::floor(matrix.ty));
}

bool Blit::hides(const PixelRect& part) const {
    // The raster is read last: most blits do not reach over the part, and theirs would only cost a cache miss each.
    return alpha >= 1 && blend == BlendMode::Normal && area.contains(part) && isPlainCopy() &&
           !raster->opaque.isEmpty() && matrix.apply(raster->opaque.toRect()).contains(part.toRect());
}

std::uint64_t Blit::signature() const {
    return signatureOf(raster->key, matrix, area.toRect(), alpha, blend);
}

void Blit::paint(Surface& target, const PixelRect& part) const {
    const PixelRect clip = area.intersected(part);
    if (clip.isEmpty())
        return;
    if (blend == BlendMode::Normal || blend == BlendMode::Add) {
        const bool additive = blend == BlendMode::Add;
        if (!isPlainCopy())
            resample(raster->surface, matrix, alpha, additive, target, clip);
        else if (hides(clip))
            replace(raster->surface, static_cast<int>(matrix.tx), static_cast<int>(matrix.ty), target, clip);
        else
            overlay(raster->surface, static_cast<int>(matrix.tx), static_cast<int>(matrix.ty), alpha, additive, target,
                    clip);
        return;
    }
    const Surface source = raster->surface.view();
    const Context cairo(target, clip, matrix);
    cairo_set_operator(cairo, toCairo(blend));
    cairo_set_source_surface(cairo, source.cairo(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo, alpha);
}

void paintBlits(Surface& target, const PixelRect& part, std::span<const Blit> blits, std::uint32_t background) {
    const auto cover =
        std::find_if(blits.rbegin(), blits.rend(), [&part](const Blit& blit) { return blit.hides(part); });
    if (cover == blits.rend())
        target.fill(part, background);
    for (auto blit = cover == blits.rend() ? blits.begin() : cover.base() - 1; blit != blits.end(); ++blit)
        blit->paint(target, part);
}

} // namespace solvenna::render
