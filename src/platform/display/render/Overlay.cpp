#include "platform/display/render/Overlay.h"

#include <array>
#include <bit>
#include <cstring>

namespace solvenna::render {

namespace {

constexpr int BATCH = 4;

/// Four pixels, and the same bits as eight lanes that each have room for a channel times a weight.
using Pixels = std::uint32_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));

/// A channel times a weight out of 255, rounded as Cairo rounds it.
Lanes times(Lanes channel, Lanes weight) {
    const Lanes product = channel * weight + 0x80;
    return (product + (product >> 8)) >> 8;
}

Lanes saturated(Lanes sum) {
    return (sum | -(sum >> 8)) & 0xFF;
}

/// Each pixel's alpha in both of its lanes.
Lanes alphaOf(Lanes greenAndAlpha) {
    const Pixels alpha = std::bit_cast<Pixels>(greenAndAlpha) >> 16;
    return std::bit_cast<Lanes>(alpha | alpha << 16);
}

class RowOverlay {
public:
    RowOverlay(std::uint32_t coverage, bool additive)
        : coverage_(Lanes{} + static_cast<std::uint16_t>(coverage)), faded_(coverage < 255), additive_(additive) {}

    void paint(const std::uint32_t* source, std::uint32_t* target, int count) const {
        int x = 0;
        for (; x + BATCH <= count; x += BATCH)
            paintBatch(source + x, target + x);
        if (x < count) {
            std::array<std::uint32_t, BATCH> from{};
            std::array<std::uint32_t, BATCH> onto{};
            std::copy(source + x, source + count, from.begin());
            std::copy(target + x, target + count, onto.begin());
            paintBatch(from.data(), onto.data());
            std::copy_n(onto.begin(), count - x, target + x);
        }
    }

private:
    [[gnu::always_inline]] void paintBatch(const std::uint32_t* source, std::uint32_t* target) const {
        Pixels above;
        std::memcpy(&above, source, sizeof above);
        const auto any = std::bit_cast<std::array<std::uint64_t, 2>>(above);
        if ((any[0] | any[1]) == 0)
            return;
        Lanes blueAndRed = std::bit_cast<Lanes>(above) & 0xFF;
        Lanes greenAndAlpha = std::bit_cast<Lanes>(above) >> 8;
        if (faded_) {
            blueAndRed = times(blueAndRed, coverage_);
            greenAndAlpha = times(greenAndAlpha, coverage_);
        }
        Pixels below;
        std::memcpy(&below, target, sizeof below);
        Lanes belowBlueAndRed = std::bit_cast<Lanes>(below) & 0xFF;
        Lanes belowGreenAndAlpha = std::bit_cast<Lanes>(below) >> 8;
        if (!additive_) {
            const Lanes rest = 255 - alphaOf(greenAndAlpha);
            belowBlueAndRed = times(belowBlueAndRed, rest);
            belowGreenAndAlpha = times(belowGreenAndAlpha, rest);
        }
        below = std::bit_cast<Pixels>(saturated(blueAndRed + belowBlueAndRed) |
                                      saturated(greenAndAlpha + belowGreenAndAlpha) << 8);
        std::memcpy(target, &below, sizeof below);
    }

    Lanes coverage_;
    bool faded_;
    bool additive_;
};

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

void overlay(const Surface& source, int left, int top, double alpha, bool additive, Surface& target,
             const PixelRect& clip) {
    const PixelRect part = covered(source, left, top, target, clip);
    const std::uint32_t coverage = coverageOf(alpha);
    if (part.isEmpty() || coverage == 0)
        return;
    const RowOverlay rows(coverage, additive);
    for (int y = part.top; y < part.bottom; ++y)
        rows.paint(source.row(y - top) + (part.left - left), target.row(y) + part.left, part.width());
}

void replace(const Surface& source, int left, int top, Surface& target, const PixelRect& clip) {
    const PixelRect part = covered(source, left, top, target, clip);
    if (part.isEmpty())
        return;
    for (int y = part.top; y < part.bottom; ++y)
        std::memcpy(target.row(y) + part.left, source.row(y - top) + (part.left - left),
                    static_cast<std::size_t>(part.width()) * sizeof(std::uint32_t));
}

} // namespace solvenna::render
