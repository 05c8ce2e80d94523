/*
 * Blends two filters of one kind field by field, and turns a filter down to where a blend can
 * start from. The fields are picked at compile time by which members a kind has, so one template
 * serves them all. Each helper overwrites a copy of the goal, so a field that none of them touches
 * keeps the goal's value.
 */
#include "platform/tween/FilterMix.h"

#include <cmath>

namespace solvenna {

namespace {

template <class Kind>
Kind mixKind(const Kind& from, Kind to, double amount) {
    // The amount may leave 0 to 1 when an easing overshoots: from 10 to 20 at 1.1 gives 21.
    const auto move = [amount](double start, double& goal) { goal = std::lerp(start, goal, amount); };
    // Sizes and strengths stop at zero: from 4 to 0 at 1.1 would otherwise give -0.4.
    const auto grow = [amount](double start, double& goal) { goal = std::max(0.0, std::lerp(start, goal, amount)); };
    const auto blend = [amount](Color start, Color& goal) {
        goal = Color::mix(start, goal, std::clamp(amount, 0.0, 1.0));
    };

    if constexpr (requires { to.blurX; }) {
        grow(from.blurX, to.blurX);
        grow(from.blurY, to.blurY);
    }
    if constexpr (requires { to.strength; })
        grow(from.strength, to.strength);
    if constexpr (requires { to.distance; }) {
        move(from.distance, to.distance);
        move(from.angle, to.angle);
    }
    if constexpr (requires { to.color; })
        blend(from.color, to.color);
    if constexpr (std::is_same_v<Kind, BevelFilter>) {
        blend(from.highlightColor, to.highlightColor);
        blend(from.shadowColor, to.shadowColor);
    }
    if constexpr (std::is_same_v<Kind, ColorMatrixFilter>)
        for (std::size_t i = 0; i < to.matrix.size(); ++i)
            move(from.matrix[i], to.matrix[i]);
    if constexpr (std::is_same_v<Kind, ColorAdjustFilter>) {
        move(from.brightness, to.brightness);
        move(from.contrast, to.contrast);
        move(from.saturation, to.saturation);
        move(from.hue, to.hue);
    }
    return to;
}

} // namespace

Filter mix(const Filter& from, const Filter& to, double amount) {
    if (from.index() != to.index())
        return to;
    // The equal index checked above is what keeps `std::get` from throwing.
    return std::visit([&]<class Kind>(const Kind& goal) { return Filter(mixKind(std::get<Kind>(from), goal, amount)); },
                      to);
}

Filter faded(Filter filter) {
    std::visit(
        []<class Kind>(Kind& kind) {
            // A kind with a blur keeps its other settings, such as its colour.
            if constexpr (requires { kind.blurX; })
                kind.blurX = kind.blurY = 0;
            else
                kind = Kind{};
            if constexpr (requires { kind.strength; })
                kind.strength = 0;
        },
        filter);
    return filter;
}

} // namespace solvenna
