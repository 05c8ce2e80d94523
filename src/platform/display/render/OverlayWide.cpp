// Built for 256-bit lanes; called only where the processor has them.
#include "platform/display/render/OverlayWide.h"

#include <array>
#include <bit>
#include <cstring>
#include <immintrin.h>

namespace solvenna::render {

namespace {

constexpr int BATCH = 8;

/// Eight pixels, and the same bits as sixteen lanes that each have room for a channel times a weight.
using Pixels = std::uint32_t __attribute__((vector_size(32)));
using Lanes = std::uint16_t __attribute__((vector_size(32)));

/// A channel times a weight out of 255, rounded as Cairo rounds it: adding the high byte and dropping the low one.
Lanes times(Lanes channel, Lanes weight) {
    const Lanes product = channel * weight + 0x80;
    return std::bit_cast<Lanes>(_mm256_mulhi_epu16(std::bit_cast<__m256i>(product), _mm256_set1_epi16(0x0101)));
}

Pixels times(Pixels pixels, Lanes weight) {
    const Lanes blueAndRed = times(std::bit_cast<Lanes>(pixels) & 0xFF, weight);
    const Lanes greenAndAlpha = times(std::bit_cast<Lanes>(pixels) >> 8, weight);
    return std::bit_cast<Pixels>(blueAndRed | greenAndAlpha << 8);
}

/// No channel goes beyond 255.
Pixels plus(Pixels one, Pixels other) {
    return std::bit_cast<Pixels>(_mm256_adds_epu8(std::bit_cast<__m256i>(one), std::bit_cast<__m256i>(other)));
}

Lanes alphaOf(Pixels pixels) {
    const Pixels alpha = pixels >> 24;
    return std::bit_cast<Lanes>(alpha | alpha << 16);
}

bool everywhere(Pixels comparison) {
    return _mm256_movemask_epi8(std::bit_cast<__m256i>(comparison)) == -1;
}

#include "platform/display/render/OverlayRows.inc"

} // namespace

void overlayWide(const Surface& source, int left, int top, std::uint32_t coverage, bool additive, Surface& target,
                 const PixelRect& part) {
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

} // namespace solvenna::render
