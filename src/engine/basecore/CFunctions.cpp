/*
 * Easing formulas for x from 0 to 1, and an id counter kept in the runtime's state.
 */
#include "engine/basecore/CFunctions.h"

#include "platform/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace solvenna::engine {

namespace {

struct IdCounter {
    int next = 1'000'000;
};

} // namespace

int CFunctions::GetUId() {
    return runtime().state<IdCounter>().next++;
}

double CFunctions::FExp01(double x) {
    // The exponential damps the swings, leaving about 1.001 at x = 1.
    return 1 - std::cos(5 * std::numbers::pi * x * x) * std::exp(-7 * x);
}

double CFunctions::FExp01_Once(double x) {
    return 1 - std::cos(std::numbers::pi * x) * std::exp(-3 * x);
}

double CFunctions::FSqr01(double x) {
    x = std::clamp(x, 0.0, 1.0);
    // Both halves give 0.5 at the middle, so the curve has no jump.
    return x < 0.5 ? 2 * x * x : 1 - 2 * (1 - x) * (1 - x);
}

double CFunctions::FSqr010(double x) {
    const double y = 2 * std::clamp(x, 0.0, 1.0) - 1;
    return 1 - y * y;
}

double CFunctions::Mod(double a, double b) {
    // Truncation keeps the sign: -7 and 3 give -7 + 6 = -1.
    return b > EPS ? a - std::trunc(a / b) * b : 0;
}

} // namespace solvenna::engine
