// A 64-bit hash of everything that decides how something looks. Equal signatures are taken to mean equal pixels.
#pragma once

#include "platform/display/Geometry.h"

#include <bit>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace solvenna::render {

// The sum depends on the order of the parts as well as on their values, so places that compare
// signatures must add the same things in the same order.
class Signature {
public:
    template <class... Parts>
    Signature& add(const Parts&... parts) {
        (mix(parts), ...);
        return *this;
    }

    [[nodiscard]] std::uint64_t value() const { return value_; }

private:
    template <class Whole>
    requires std::is_integral_v<Whole> || std::is_enum_v<Whole>
    void mix(Whole number) {
        // With a fixed state before it, each step can be undone, as the multipliers are odd: two
        // different 64-bit numbers never meet here, and only later parts or hashed text can bring
        // them together.
        value_ = (value_ ^ static_cast<std::uint64_t>(number)) * 0x9E3779B97F4A7C15;
        value_ = (value_ ^ value_ >> 32) * 0xD6E8FEB86659FD93;
        value_ ^= value_ >> 29;
    }
    /// Adding zero makes -0 and 0 the same.
    void mix(double number) { mix(std::bit_cast<std::uint64_t>(number + 0.0)); }
    // The standard promises the same hash for the same text only within one run of the program, so
    // a signature holding text is not one to store.
    void mix(std::string_view text) { mix(std::hash<std::string_view>{}(text)); }
    void mix(Point point) { add(point.x, point.y); }
    void mix(const Rect& rect) { add(rect.x, rect.y, rect.width, rect.height); }
    void mix(const Matrix& m) { add(m.a, m.b, m.c, m.d, m.tx, m.ty); }
    void mix(Color color) { mix(std::bit_cast<std::uint32_t>(color)); }
    void mix(const std::vector<GradientStop>& stops) {
        for (const GradientStop& stop : stops)
            add(stop.offset, stop.color);
    }

    std::uint64_t value_ = 0x243F6A8885A308D3;
};

template <class... Parts>
[[nodiscard]] std::uint64_t signatureOf(const Parts&... parts) {
    return Signature().add(parts...).value();
}

} // namespace solvenna::render
