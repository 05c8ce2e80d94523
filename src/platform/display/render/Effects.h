// Filters, reduced to the four things that they do to pixels.
#pragma once

#include "platform/display/Filter.h"
#include "platform/display/render/BlurredChannel.h"

#include <limits>

namespace solvenna::render {

/// Rows of a surface, from `top` to before `bottom`.
struct RowSpan {
    int top = 0;
    int bottom = std::numeric_limits<int>::max();

    /// Without going past the ends of an int: all rows stay all rows.
    [[nodiscard]] RowSpan inflated(int by) const {
        constexpr int MOST = std::numeric_limits<int>::max();
        constexpr int LEAST = std::numeric_limits<int>::min();
        return {top < LEAST + by ? LEAST : top - by, bottom > MOST - by ? MOST : bottom + by};
    }
    friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

struct Effect {
    /// A glow colours by the blurred, shifted alpha; a bevel by the slope of the blurred alpha along the offset.
    enum class Kind : std::uint8_t { Recolor, Blur, Glow, Bevel };

    Kind kind = Kind::Recolor;
    ColorMatrixFilter colors;
    /// The standard deviation of the blur along each axis.
    Point softness;
    Point offset;
    double strength = 1;
    std::vector<GradientStop> ramp;
    FilterType side = FilterType::Outer;
    /// The ramp runs from deep inside the object outwards.
    bool inverted = false;
    bool knockout = false;
    bool hideObject = false;

    [[nodiscard]] bool changesNothing() const;
    [[nodiscard]] Rect bounds(const Rect& source) const;
    /// `toPixels` maps the object's units to the surface's. Only the rows of `kept` come out right: those of a band,
    /// whose surface holds its neighbours' rows as well for the effect to reach across.
    void apply(Surface& surface, const Matrix& toPixels, const RowSpan& kept = {}) const;
    /// How far its result at a pixel reaches across rows, through `toPixels`.
    [[nodiscard]] BlurredChannel::Rows rows(const Matrix& toPixels) const;
};

[[nodiscard]] Effect toEffect(const Filter& filter);
[[nodiscard]] std::uint64_t signatureOf(const std::vector<Effect>& effects);

} // namespace solvenna::render
