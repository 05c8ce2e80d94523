#include "platform/display/render/Overlay.h"

#include "platform/display/render/OverlayWide.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace solvenna::render {

namespace {

constexpr int BATCH = 4;

/// Four pixels, and the same bits as eight lanes that each have room for a channel times a weight.
using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));

/// A channel times a weight out of 255, rounded as Cairo rounds it.
Lanes times(Lanes channel, Lanes weight) {
    const Lanes product = channel * weight + 0x80;
#ifdef __SSE2__
    // The same as adding the high byte and dropping the low one, in one instruction.
    return std::bit_cast<Lanes>(_mm_mulhi_epu16(std::bit_cast<__m128i>(product), _mm_set1_epi16(0x0101)));
#else
    return (product + (product >> 8)) >> 8;
#endif
}

/// Each pixel's colours times a weight for each pixel.
Pixels times(Pixels pixels, Lanes weight) {
    const Lanes blueAndRed = times(std::bit_cast<Lanes>(pixels) & 0xFF, weight);
    const Lanes greenAndAlpha = times(std::bit_cast<Lanes>(pixels) >> 8, weight);
    return std::bit_cast<Pixels>(blueAndRed | greenAndAlpha << 8);
}

/// No channel goes beyond 255.
Pixels plus(Pixels one, Pixels other) {
#ifdef __SSE2__
    return std::bit_cast<Pixels>(_mm_adds_epu8(std::bit_cast<__m128i>(one), std::bit_cast<__m128i>(other)));
#else
    const auto saturated = [](Lanes sum) { return (sum | -(sum >> 8)) & 0xFF; };
    const Lanes blueAndRed = (std::bit_cast<Lanes>(one) & 0xFF) + (std::bit_cast<Lanes>(other) & 0xFF);
    const Lanes greenAndAlpha = (std::bit_cast<Lanes>(one) >> 8) + (std::bit_cast<Lanes>(other) >> 8);
    return std::bit_cast<Pixels>(saturated(blueAndRed) | saturated(greenAndAlpha) << 8);
#endif
}

/// Each pixel's alpha in both of its lanes.
Lanes alphaOf(Pixels pixels) {
    const Pixels alpha = pixels >> 24;
    return std::bit_cast<Lanes>(alpha | alpha << 16);
}

/// Whether a comparison holds in every lane.
bool everywhere(Pixels comparison) {
#ifdef __SSE2__
    return _mm_movemask_epi8(std::bit_cast<__m128i>(comparison)) == 0xFFFF;
#else
    const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(comparison);
    return (halves[0] & halves[1]) == ~std::uint64_t{0};
#endif
}

#include "platform/display/render/OverlayRows.inc"

/// The part of `clip` that the source covers.
PixelRect covered(const Surface& source, int left, int top, const Surface& target, const PixelRect& clip) {
    return clip.intersected(target.area()).intersected(source.area().translated(left, top));
}

} // namespace

std::uint32_t coverageOf(double alpha) {
    // Cairo paints as opaque what is within a 16-bit step of it, and otherwise keeps the top 8 of 16 bits.
    if (alpha >= 0xFF00 / 65535.0)
        return 255;
    if (!(alpha > 0))
        return 0;
    return static_cast<std::uint32_t>(alpha * 65535 + 0.5) >> 8;
}

bool canOverlayWide() {
    static const bool can = __builtin_cpu_supports("avx2");
    return can;
}

void overlay(const Surface& source, int left, int top, double alpha, bool additive, Surface& target,
             const PixelRect& clip, bool wide) {
    const PixelRect part = covered(source, left, top, target, clip);
    const std::uint32_t coverage = coverageOf(alpha);
    if (part.isEmpty() || coverage == 0)
        return;
    if (wide) {
        overlayWide(source, left, top, coverage, additive, target, part);
        return;
    }
    const bool faded = coverage < 255;
    if (faded && additive)
        overlayRows<true, true>(source, left, top, coverage, target, part);
    else if (faded)
        overlayRows<true, false>(source, left, top, coverage, target, part);
    else if (additive)
        overlayRows<false, true>(source, left, top, coverage, target, part);
    else
        overlayRows<false, false>(source, left, top, coverage, target, part);
}

void overlayColor(std::uint32_t color, double alpha, bool additive, Surface& target, const PixelRect& part) {
    const PixelRect inside = part.intersected(target.area());
    const std::uint32_t coverage = coverageOf(alpha);
    if (inside.isEmpty() || coverage == 0 || color == 0)
        return;
    const bool faded = coverage < 255;
    // As `RowOverlay` lays each batch of a surface of this colour.
    const Pixels above =
        faded ? times(Pixels{} + color, Lanes{} + static_cast<std::uint16_t>(coverage)) : Pixels{} + color;
    if (!faded && !additive && color >= 0xFF000000) {
        target.fill(inside, color);
        return;
    }
    const Lanes rest = 255 - alphaOf(above);
    const auto blendBatch = [&](std::uint32_t* pixels) {
        Pixels below;
        std::memcpy(&below, pixels, sizeof below);
        if (!additive)
            below = times(below, rest);
        below = plus(above, below);
        std::memcpy(pixels, &below, sizeof below);
    };
    const int width = inside.width();
    for (int y = inside.top; y < inside.bottom; ++y) {
        std::uint32_t* line = target.row(y) + inside.left;
        int x = 0;
        for (; x + BATCH <= width; x += BATCH)
            blendBatch(line + x);
        if (x < width) {
            std::array<std::uint32_t, BATCH> tail{};
            std::copy(line + x, line + width, tail.begin());
            blendBatch(tail.data());
            std::copy(tail.begin(), tail.begin() + (width - x), line + x);
        }
    }
}

void replace(const Surface& source, int left, int top, Surface& target, const PixelRect& clip) {
    const PixelRect part = covered(source, left, top, target, clip);
    if (part.isEmpty())
        return;
    for (int y = part.top; y < part.bottom; ++y)
        std::memcpy(target.row(y) + part.left, source.row(y - top) + (part.left - left),
                    static_cast<std::size_t>(part.width()) * sizeof(std::uint32_t));
}

void erase(const Surface& source, int left, int top, double alpha, Surface& target, const PixelRect& clip) {
    const PixelRect part = covered(source, left, top, target, clip);
    if (part.isEmpty())
        return;
    // Cairo's rounding of a product of two weights out of 255.
    const auto times = [](std::uint32_t value, std::uint32_t weight) {
        const std::uint32_t t = value * weight + 0x80;
        return ((t >> 8) + t) >> 8;
    };
    const std::uint32_t coverage = coverageOf(alpha);
    for (int y = part.top; y < part.bottom; ++y) {
        const std::uint32_t* from = source.row(y - top) + (part.left - left);
        std::uint32_t* to = target.row(y) + part.left;
        for (int x = 0; x < part.width(); ++x) {
            const std::uint32_t kept = 255 - times(from[x] >> 24, coverage);
            if (kept == 255)
                continue;
            const std::uint32_t pixel = to[x];
            to[x] = times(pixel >> 24, kept) << 24 | times(pixel >> 16 & 0xff, kept) << 16 |
                    times(pixel >> 8 & 0xff, kept) << 8 | times(pixel & 0xff, kept);
        }
    }
}

} // namespace solvenna::render
