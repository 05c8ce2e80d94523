#include "platform/desktop/SurfaceCopy.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace solvenna {

namespace {

constexpr int BYTES_PER_PIXEL = 4;
/// A copy of fewer pixels than this is made on the calling thread: waking the band threads costs about what they would
/// save on it. Rows of 2560 pixels, copied from a picture just painted to a surface out of the cache, took 0.28 ms for
/// 130 000 pixels either way, and 0.59 ms for 260 000 here against 0.34 ms in bands.
constexpr double LEAST_BANDED_PIXELS = 256.0 * 1024;

SDL_Rect toPixels(const Rect& rect) {
    const Rect whole = rect.roundedOut();
    return {static_cast<int>(whole.x), static_cast<int>(whole.y), static_cast<int>(whole.width),
            static_cast<int>(whole.height)};
}

Rect toRect(const SDL_Rect& rect) {
    return {static_cast<double>(rect.x), static_cast<double>(rect.y), static_cast<double>(rect.w),
            static_cast<double>(rect.h)};
}

/// The parts of the picture to copy. They may overlap, in a frame that changes much by hundreds of them, and would then
/// copy the screen many times over; the area around them all is copied once instead where it is smaller than they
/// are together.
std::vector<SDL_Rect> partsToCopy(const Renderer& renderer, bool afresh) {
    if (afresh)
        return {{0, 0, renderer.width(), renderer.height()}};
    const std::vector<Rect> changed = renderer.changedParts();
    const Rect around = renderer.changedArea();
    double together = 0;
    for (const Rect& part : changed)
        together += part.width * part.height;
    if (together > around.width * around.height)
        return {toPixels(around)};
    std::vector<SDL_Rect> parts;
    for (const Rect& part : changed)
        parts.push_back(toPixels(part));
    return parts;
}

/// Where each part of the picture goes in the surface, as the parts of both that lie within the picture and within
/// the surface's clipping.
struct Placed {
    std::vector<SDL_Rect> from;
    std::vector<SDL_Rect> to;
    double pixels = 0;
};

Placed place(const std::vector<SDL_Rect>& parts, const Renderer& renderer, const SDL_Surface& target,
             SDL_Point offset) {
    const SDL_Rect picture{0, 0, renderer.width(), renderer.height()};
    Placed placed;
    for (const SDL_Rect& part : parts) {
        SDL_Rect from{};
        SDL_Rect to{};
        if (!SDL_IntersectRect(&part, &picture, &from))
            continue;
        from.x += offset.x;
        from.y += offset.y;
        if (!SDL_IntersectRect(&from, &target.clip_rect, &to))
            continue;
        placed.from.push_back({to.x - offset.x, to.y - offset.y, to.w, to.h});
        placed.to.push_back(to);
        placed.pixels += static_cast<double>(to.w) * to.h;
    }
    return placed;
}

/// Black, around where the picture goes.
void fillAround(SDL_Surface& target, const SDL_Rect& picture) {
    const std::uint32_t black = SDL_MapRGB(target.format, 0, 0, 0);
    const int right = picture.x + picture.w;
    const int bottom = picture.y + picture.h;
    const SDL_Rect margins[] = {{0, 0, target.w, picture.y},
                                {0, bottom, target.w, target.h - bottom},
                                {0, picture.y, picture.x, picture.h},
                                {right, picture.y, target.w - right, picture.h}};
    for (const SDL_Rect& margin : margins)
        if (margin.w > 0 && margin.h > 0)
            SDL_FillRect(&target, &margin, black);
}

/// Copies what of the parts lies in the rows of the picture, from `top` to `bottom`, row by row.
void copyRows(const Renderer& renderer, SDL_Surface& target, const Placed& placed, SDL_Point offset, int top,
              int bottom) {
    const std::uint32_t* pixels = renderer.pixels().data();
    auto* rows = static_cast<std::uint8_t*>(target.pixels);
    for (const SDL_Rect& part : placed.from) {
        const auto width = static_cast<std::size_t>(part.w) * BYTES_PER_PIXEL;
        for (int y = std::max(part.y, top); y < std::min(part.y + part.h, bottom); ++y)
            std::memcpy(rows + static_cast<std::ptrdiff_t>(y + offset.y) * target.pitch +
                            static_cast<std::ptrdiff_t>(part.x + offset.x) * BYTES_PER_PIXEL,
                        pixels + static_cast<std::ptrdiff_t>(y) * renderer.width() + part.x, width);
    }
}

/// Copies through the library, for a surface of another format, on the calling thread.
void convert(const Renderer& renderer, SDL_Surface& target, const Placed& placed) {
    auto* pixels = const_cast<std::uint32_t*>(renderer.pixels().data()); // only read
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> source(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, renderer.width(), renderer.height(), 0,
                                           renderer.width() * BYTES_PER_PIXEL, RENDERER_PIXEL_FORMAT),
        &SDL_FreeSurface);
    for (std::size_t i = 0; i < placed.from.size(); ++i) {
        SDL_Rect from = placed.from[i];
        SDL_Rect to = placed.to[i];
        SDL_BlitSurface(source.get(), &from, &target, &to);
    }
}

} // namespace

SurfaceCopied copyToSurface(Renderer& renderer, SDL_Surface& target, Point origin, bool afresh) {
    const SDL_Point offset{static_cast<int>(origin.x), static_cast<int>(origin.y)};
    if (afresh)
        fillAround(target, {offset.x, offset.y, renderer.width(), renderer.height()});
    const Placed placed = place(partsToCopy(renderer, afresh), renderer, target, offset);
    SurfaceCopied copied{.parts = placed.to};
    if (target.format->format != RENDERER_PIXEL_FORMAT) {
        convert(renderer, target, placed);
        return copied;
    }
    const bool locks = SDL_MUSTLOCK(&target);
    if (locks && SDL_LockSurface(&target) != 0)
        return copied;
    if (placed.pixels < LEAST_BANDED_PIXELS) {
        copyRows(renderer, target, placed, offset, 0, renderer.height());
    } else {
        std::vector<Rect> parts;
        for (const SDL_Rect& part : placed.from)
            parts.push_back(toRect(part));
        copied.times = renderer.inBands(parts, [&](const Rect& rows) {
            copyRows(renderer, target, placed, offset, static_cast<int>(rows.top()), static_cast<int>(rows.bottom()));
        });
    }
    if (locks)
        SDL_UnlockSurface(&target);
    return copied;
}

} // namespace solvenna
