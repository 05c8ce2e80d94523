// Showing the renderer's picture: copying it to a window's surface, the part of a frame that comes after drawing.
#pragma once

#include "platform/display/Renderer.h"

#include <SDL.h>

#include <vector>

namespace solvenna {

/// The format of the renderer's pixels, which X gives a window 24 bits deep too: copied to it, a row is a plain copy.
constexpr std::uint32_t RENDERER_PIXEL_FORMAT = SDL_PIXELFORMAT_RGB888;

struct SurfaceCopied {
    /// Where in the surface each part went, which the window then sends to the screen.
    std::vector<SDL_Rect> parts;
    /// A large copy is made in bands, on the threads that paint a large change, so that it takes about as long as the
    /// longest band.
    Renderer::BandTimes times;
};

/// Copies the parts of the renderer's picture that its last frame changed to the surface, with the picture's top left
/// corner at `origin`, or the area around them all where that is smaller than they are together; or, `afresh`, all of
/// it, on black around it, for a surface that has lost what it showed.
SurfaceCopied copyToSurface(Renderer& renderer, SDL_Surface& target, Point origin, bool afresh);

} // namespace solvenna
