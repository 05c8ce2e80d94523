#include "platform/display/render/Blit.h"

#include "platform/display/render/Overlay.h"
#include "platform/display/render/Resampler.h"
#include "platform/display/render/Signature.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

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

/// Parts hidden by a blit that are smaller than this are painted under it anyway: cutting the rest around them costs
/// more than it saves.
constexpr double LEAST_HIDDEN_PIXELS = 128 * 128;
constexpr std::size_t MOST_HIDDEN_PARTS = 2;
/// The screen is painted in strips of about this many bytes, and of at least so many rows: a strip of a screen at
/// three times the usual size, a little over the size of a core's own cache, stays there while every blit over it
/// is painted, and a turned raster resampled over it still finds its rows there from one row of the strip to the next.
constexpr std::size_t STRIP_BYTES = 128 * 1024;
constexpr int LEAST_STRIP_ROWS = 16;

/// The pixels of the target that the blit hides, or none.
PixelRect opaquePart(const Blit& blit) {
    const PixelRect& opaque = blit.raster->opaque;
    if (blit.alpha < 1 || blit.blend != BlendMode::Normal || opaque.isEmpty())
        return {};
    const Matrix& matrix = blit.matrix;
    if (blit.isPlainCopy())
        return opaque.translated(static_cast<int>(matrix.tx), static_cast<int>(matrix.ty)).intersected(blit.area);
    // Scaled upright, as a window that springs open is, each pixel whose samples all lie within the opaque part is of
    // those samples alone: so is every one whose centre falls two pixels of the raster inside it.
    constexpr int MARGIN = 2;
    if (matrix.b != 0 || matrix.c != 0 || matrix.a <= 0 || matrix.d <= 0 || opaque.width() <= 2 * MARGIN ||
        opaque.height() <= 2 * MARGIN)
        return {};
    const Rect inside = matrix.apply(
        Rect::fromEdges(opaque.left + MARGIN, opaque.top + MARGIN, opaque.right - MARGIN, opaque.bottom - MARGIN));
    return PixelRect{static_cast<int>(std::ceil(inside.x)), static_cast<int>(std::ceil(inside.y)),
                     static_cast<int>(std::floor(inside.right())), static_cast<int>(std::floor(inside.bottom()))}
        .intersected(blit.area);
}

/// The parts less the rectangle.
std::vector<PixelRect> without(const std::vector<PixelRect>& parts, const PixelRect& hole) {
    std::vector<PixelRect> rest;
    for (const PixelRect& part : parts) {
        const PixelRect cut = part.intersected(hole);
        if (cut.isEmpty()) {
            rest.push_back(part);
            continue;
        }
        for (const PixelRect& piece : {PixelRect{part.left, part.top, part.right, cut.top},
                                       PixelRect{part.left, cut.bottom, part.right, part.bottom},
                                       PixelRect{part.left, cut.top, cut.left, cut.bottom},
                                       PixelRect{cut.right, cut.top, part.right, cut.bottom}})
            if (!piece.isEmpty())
                rest.push_back(piece);
    }
    return rest;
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
        if (raster->color && isPlainCopy())
            overlayColor(*raster->color, alpha, additive, target,
                         raster->surface.area()
                             .translated(static_cast<int>(matrix.tx), static_cast<int>(matrix.ty))
                             .intersected(clip));
        else if (!isPlainCopy())
            resample(raster->surface, matrix, alpha, additive, target, clip,
                     raster->clear ? &raster->clear->of(raster->surface) : nullptr);
        else if (hides(clip))
            replace(raster->surface, static_cast<int>(matrix.tx), static_cast<int>(matrix.ty), target, clip);
        else
            overlay(raster->surface, static_cast<int>(matrix.tx), static_cast<int>(matrix.ty), alpha, additive, target,
                    clip);
        return;
    }
    if (blend == BlendMode::Erase && isPlainCopy()) {
        erase(raster->surface, static_cast<int>(matrix.tx), static_cast<int>(matrix.ty), alpha, target, clip);
        return;
    }
    const Surface source = raster->surface.view();
    const Context cairo(target, clip, matrix);
    cairo_set_operator(cairo, toCairo(blend));
    cairo_set_source_surface(cairo, source.cairo(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo, alpha);
}

namespace {

/// Of the blits at those places, those from `from` on, the largest parts of `part` that they hide, none over another.
std::vector<HiddenPart> hiddenAmong(const PixelRect& part, std::span<const Blit> blits,
                                    std::span<const std::size_t> places) {
    std::vector<HiddenPart> hidden;
    for (const std::size_t index : places) {
        const PixelRect opaque = opaquePart(blits[index]).intersected(part);
        if (opaque.area() < LEAST_HIDDEN_PIXELS)
            continue;
        // Of those that overlap, the larger.
        const auto overlapping = std::ranges::find_if(
            hidden, [&](const HiddenPart& other) { return !other.part.intersected(opaque).isEmpty(); });
        if (overlapping != hidden.end()) {
            if (overlapping->part.area() < opaque.area())
                *overlapping = {opaque, index};
        } else if (hidden.size() < MOST_HIDDEN_PARTS) {
            hidden.push_back({opaque, index});
        } else if (const auto smallest =
                       std::ranges::min_element(hidden, {}, [](const HiddenPart& h) { return h.part.area(); });
                   smallest->part.area() < opaque.area()) {
            *smallest = {opaque, index};
        }
    }
    return hidden;
}

} // namespace

std::vector<HiddenPart> hiddenParts(const PixelRect& part, std::span<const Blit> blits, std::size_t from) {
    std::vector<std::size_t> places(blits.size() - std::min(from, blits.size()));
    std::iota(places.begin(), places.end(), from);
    return hiddenAmong(part, blits, places);
}

void paintBlits(Surface& target, const PixelRect& part, std::span<const Blit> blits, std::uint32_t background) {
    if (part.isEmpty())
        return;
    // Only the blits that reach the part, in order: the screen is painted in many parts and bands, and most of a
    // frame's blits lie outside each of them.
    std::vector<std::size_t> reaching;
    for (std::size_t index = 0; index < blits.size(); ++index)
        if (!blits[index].area.intersected(part).isEmpty())
            reaching.push_back(index);
    const auto cover =
        std::find_if(reaching.rbegin(), reaching.rend(), [&](std::size_t index) { return blits[index].hides(part); });
    const std::span<const std::size_t> shown =
        std::span(reaching).subspan(cover == reaching.rend() ? 0 : reaching.rend() - cover - 1);
    std::vector<HiddenPart> hidden = hiddenAmong(part, blits, cover == reaching.rend() ? shown : shown.subspan(1));
    std::ranges::sort(hidden, {}, &HiddenPart::by);
    // What of the part a blit shows, once the first `k` of the hidden parts lie below it: the part less the rest.
    std::vector<std::vector<PixelRect>> showing(hidden.size() + 1);
    for (std::size_t k = 0; k <= hidden.size(); ++k) {
        showing[k].assign(1, part);
        for (std::size_t each = k; each < hidden.size(); ++each)
            showing[k] = without(showing[k], hidden[each].part);
    }
    // Every blit over a strip of rows before the next strip, so that the strip stays in the core's cache between
    // them: a large change under several translucent layers would otherwise read and write the screen from memory
    // once for each.
    const int rows = std::max(LEAST_STRIP_ROWS, static_cast<int>(STRIP_BYTES / (part.width() * sizeof(std::uint32_t))));
    for (int top = part.top; top < part.bottom; top += rows) {
        const PixelRect strip{part.left, top, part.right, std::min(top + rows, part.bottom)};
        const auto paintShown = [&](const std::vector<PixelRect>& pieces, const auto& paint) {
            for (const PixelRect& piece : pieces)
                if (const PixelRect visible = piece.intersected(strip); !visible.isEmpty())
                    paint(visible);
        };
        if (cover == reaching.rend())
            paintShown(showing[0], [&](const PixelRect& visible) { target.fill(visible, background); });
        std::size_t below = 0;
        for (const std::size_t index : shown) {
            while (below < hidden.size() && hidden[below].by <= index)
                ++below;
            if (below == hidden.size())
                blits[index].paint(target, strip);
            else
                paintShown(showing[below], [&](const PixelRect& visible) { blits[index].paint(target, visible); });
        }
    }
}

} // namespace solvenna::render
