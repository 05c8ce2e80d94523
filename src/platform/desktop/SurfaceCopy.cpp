#include "platform/desktop/SurfaceCopy.h"

#include <memory>

namespace solvenna {

namespace {

constexpr int BYTES_PER_PIXEL = 4;

SDL_Rect toPixels(const Rect& rect) {
    const Rect whole = rect.roundedOut();
    return {static_cast<int>(whole.x), static_cast<int>(whole.y), static_cast<int>(whole.width),
            static_cast<int>(whole.height)};
}

} // namespace

std::vector<SDL_Rect> copyToSurface(const Renderer& renderer, SDL_Surface& target, Point origin, bool afresh) {
    auto* pixels = const_cast<std::uint32_t*>(renderer.pixels().data()); // only read
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> source(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, renderer.width(), renderer.height(), 0,
                                           renderer.width() * BYTES_PER_PIXEL, RENDERER_PIXEL_FORMAT),
        &SDL_FreeSurface);
    std::vector<SDL_Rect> parts;
    if (afresh) {
        SDL_FillRect(&target, nullptr, SDL_MapRGB(target.format, 0, 0, 0));
        parts.push_back({0, 0, renderer.width(), renderer.height()});
    } else {
        // The parts may overlap, in a frame that changes much by hundreds of them, and would then copy the screen many
        // times over; the area around them all is copied once instead where it is smaller than they are together.
        const std::vector<Rect> changed = renderer.changedParts();
        const Rect around = renderer.changedArea();
        double together = 0;
        for (const Rect& part : changed)
            together += part.width * part.height;
        if (together > around.width * around.height)
            parts.push_back(toPixels(around));
        else
            for (const Rect& part : changed)
                parts.push_back(toPixels(part));
    }
    for (SDL_Rect& part : parts) {
        SDL_Rect place{part.x + static_cast<int>(origin.x), part.y + static_cast<int>(origin.y), 0, 0};
        SDL_BlitSurface(source.get(), &part, &target, &place);
        part = place;
    }
    return parts;
}

} // namespace solvenna
