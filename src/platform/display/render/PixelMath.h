// Arithmetic on premultiplied 0xAARRGGBB pixels, two channels at a time.
#pragma once

#include <cstdint>

namespace solvenna::render {

inline constexpr std::uint32_t EVEN_CHANNELS = 0x00FF00FF;

/// Every channel times `factor` / 255.
[[nodiscard]] inline std::uint32_t scalePixel(std::uint32_t pixel, std::uint32_t factor) {
    const auto scale = [factor](std::uint32_t pair) {
        pair = (pair & EVEN_CHANNELS) * factor + 0x00800080;
        return (pair + (pair >> 8 & EVEN_CHANNELS)) >> 8 & EVEN_CHANNELS;
    };
    return scale(pixel) | scale(pixel >> 8) << 8;
}

/// No channel goes beyond 255.
[[nodiscard]] inline std::uint32_t addPixels(std::uint32_t first, std::uint32_t second) {
    const auto add = [](std::uint32_t one, std::uint32_t other) {
        const std::uint32_t sum = (one & EVEN_CHANNELS) + (other & EVEN_CHANNELS);
        return (sum | (0x01000100 - (sum >> 8 & EVEN_CHANNELS))) & EVEN_CHANNELS;
    };
    return add(first, second) | add(first >> 8, second >> 8) << 8;
}

/// Into 0..`highest`, in a form that compilers vectorise.
[[nodiscard]] inline float clampFloat(float value, float highest) {
    value = value > 0 ? value : 0;
    return value < highest ? value : highest;
}

} // namespace solvenna::render
