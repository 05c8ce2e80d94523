// The standard easing curves. Each maps the elapsed fraction of a motion to the fraction of the way covered.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace solvenna {

enum class Ease {
    Linear,
    // clang-format off
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    SineIn, SineOut, SineInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    BackIn, BackOut, BackInOut,
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
    // clang-format on
};

/// A custom easing.
using Curve = std::function<double(double)>;

/// Exactly 0 up to a fraction of 0, and exactly 1 from 1 on.
double eased(Ease ease, double fraction);

/// "linear", "quadIn", "backOut", "sineInOut" and so on.
std::optional<Ease> easeNamed(std::string_view name);

/// `Ease::BackOut` with another overshoot than the standard 1.70158.
Curve backOut(double overshoot);

} // namespace solvenna
