// Effects on the look of a display object or an image. They are plain values, measured in the object's own units, so
// they scale and turn with it.
#pragma once

#include "platform/display/Geometry.h"

#include <array>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace solvenna {

/// Where an edge effect shows: inside the object, outside it, or both.
enum class FilterType : std::uint8_t { Inner, Outer, Full };

/// In every filter, `blurX` and `blurY` are the width of the soft edge, and `quality` (1 to 3) is how many times over
/// it is applied. Angles are degrees clockwise from the x axis.
struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;

    friend bool operator==(const BlurFilter&, const BlurFilter&) = default;
};

struct GlowFilter {
    Color color = Color::rgb(0xFF0000);
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;

    friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};

struct DropShadowFilter {
    Color color = Color::rgb(0x000000);
    double distance = 4;
    double angle = 45;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;

    friend bool operator==(const DropShadowFilter&, const DropShadowFilter&) = default;
};

struct BevelFilter {
    Color highlightColor = Color::rgb(0xFFFFFF);
    Color shadowColor = Color::rgb(0x000000);
    double distance = 4;
    double angle = 45;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    FilterType type = FilterType::Inner;
    bool knockout = false;

    friend bool operator==(const BevelFilter&, const BevelFilter&) = default;
};

/// A glow coloured by `stops`: offset 0 is far outside the object and 1 deep inside it.
struct GradientGlowFilter {
    std::vector<GradientStop> stops{};
    double distance = 4;
    double angle = 45;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    FilterType type = FilterType::Inner;
    bool knockout = false;

    friend bool operator==(const GradientGlowFilter&, const GradientGlowFilter&) = default;
};

/// A bevel coloured by `stops`: offset 0 is the lit edge, 0.5 the flat and 1 the edge in shade.
struct GradientBevelFilter : GradientGlowFilter {
    friend bool operator==(const GradientBevelFilter&, const GradientBevelFilter&) = default;
};

struct ColorMatrixFilter {
    /// Rows for red, green, blue and alpha; in each the factors of red, green, blue and alpha, then an offset of -255
    /// to 255.
    std::array<double, 20> matrix = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    [[nodiscard]] static ColorMatrixFilter grayscale();
    [[nodiscard]] static ColorMatrixFilter from(const ColorTransform& transform);
    /// This filter followed by `next`, as one.
    [[nodiscard]] ColorMatrixFilter then(const ColorMatrixFilter& next) const;

    friend bool operator==(const ColorMatrixFilter&, const ColorMatrixFilter&) = default;
};

/// The defaults change nothing. Saturation 0 is grey; brightness 2 adds 100 to each channel and 0 takes 100 away.
struct ColorAdjustFilter {
    double brightness = 1;
    double contrast = 1;
    double saturation = 1;
    double hue = 0; ///< degrees

    [[nodiscard]] ColorMatrixFilter toMatrix() const;

    friend bool operator==(const ColorAdjustFilter&, const ColorAdjustFilter&) = default;
};

using Filter = std::variant<BlurFilter, GlowFilter, DropShadowFilter, BevelFilter, GradientGlowFilter,
                            GradientBevelFilter, ColorMatrixFilter, ColorAdjustFilter>;
using FilterList = std::vector<Filter>;

/// A filter with its defaults, from the name of its type ("GlowFilter"). Anything up to the last '.' or ':' is ignored.
[[nodiscard]] std::optional<Filter> makeFilter(std::string_view kindName);

/// The area that the filter's output covers when its input covers `source`.
[[nodiscard]] Rect filterBounds(const Filter& filter, const Rect& source);
[[nodiscard]] Rect filterBounds(const FilterList& filters, const Rect& source);

} // namespace solvenna
