/*
 * Computes how far a movement has come for a given fraction of its time. A table holds one curve
 * for each family, and `eased` mirrors it for the other directions. `eased` and `easeNamed` both
 * count on the enumeration having Linear first, then In, Out and InOut for each family in the
 * table's order.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace solvenna {
namespace {

using std::numbers::pi;

constexpr double STANDARD_OVERSHOOT = 1.70158;
constexpr double ELASTIC_PERIOD = 0.3;

double backIn(double t, double overshoot) {
    // Negative until t reaches overshoot / (overshoot + 1), about 0.63 for the standard one: this
    // is the pull back.
    return t * t * ((overshoot + 1) * t - overshoot);
}

double elasticIn(double t) {
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - ELASTIC_PERIOD / 4) * 2 * pi / ELASTIC_PERIOD);
}

double bounceOut(double t) {
    constexpr double span = 2.75;
    // Equals (span * t - middle)² + top. At t = 1 / span the first arc ends at 1 and the second
    // starts at 0.25 + 0.75 = 1, so they join.
    const auto arc = [t](double middle, double top) { return span * span * std::pow(t - middle / span, 2) + top; };
    if (t < 1 / span)
        return arc(0, 0);
    if (t < 2 / span)
        return arc(1.5, 0.75);
    return t < 2.5 / span ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

/// A family is given by its "in" curve; the other two are that curve mirrored.
struct Family {
    std::string_view name;
    double (*in)(double);
};

// In the order of the enumeration.
constexpr std::array<Family, 10> FAMILIES{{
    {"quad", [](double t) { return t * t; }},
    {"cubic", [](double t) { return t * t * t; }},
    {"quart", [](double t) { return t * t * t * t; }},
    {"quint", [](double t) { return t * t * t * t * t; }},
    {"sine", [](double t) { return 1 - std::cos(t * pi / 2); }},
    {"expo", [](double t) { return std::exp2(10 * (t - 1)); }},
    {"circ", [](double t) { return 1 - std::sqrt(1 - t * t); }},
    {"back", [](double t) { return backIn(t, STANDARD_OVERSHOOT); }},
    {"elastic", elasticIn},
    {"bounce", [](double t) { return 1 - bounceOut(1 - t); }},
}};

enum Direction { In, Out, InOut };
constexpr std::array<std::string_view, 3> DIRECTIONS{"In", "Out", "InOut"};

} // namespace

double eased(Ease ease, double fraction) {
    // Also catches NaN. The ends are fixed because a curve may miss them: "expo" gives about 0.001
    // at 0.
    if (!(fraction > 0))
        return 0;
    if (fraction >= 1)
        return 1;
    if (ease == Ease::Linear)
        return fraction;
    // A value of 6 gives index 5: family 5 / 3 = 1, "cubic", and direction 5 % 3 = 2, InOut.
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = FAMILIES[index / DIRECTIONS.size()].in;
    switch (index % DIRECTIONS.size()) {
    case In: return in(fraction);
    case Out: return 1 - in(1 - fraction);
    default: return fraction < 0.5 ? in(2 * fraction) / 2 : 1 - in(2 - 2 * fraction) / 2;
    }
}

std::optional<Ease> easeNamed(std::string_view name) {
    if (name == "linear")
        return Ease::Linear;
    int index = 0;
    for (const Family& family : FAMILIES) {
        for (const std::string_view direction : DIRECTIONS) {
            ++index;
            // The rest must match a direction entirely, so "quadInOut" is not taken for "quadIn".
            if (name.starts_with(family.name) && name.substr(family.name.size()) == direction)
                return static_cast<Ease>(index);
        }
    }
    return std::nullopt;
}

Curve backOut(double overshoot) {
    return [overshoot](double t) { return 1 - backIn(1 - t, overshoot); };
}

} // namespace solvenna
