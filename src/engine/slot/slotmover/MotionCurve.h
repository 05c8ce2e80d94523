// The shape of a timed phase of a reel's motion: a polynomial of the fifth degree through the origin.
#pragma once

namespace solvenna::engine {

struct MotionCurve {
    double a = 0;
    double b = 0;
    double c = 0;
    double d = 0;
    double e = 0;

    /// The fraction of the way covered at a fraction of the time. It ends at the sum of the coefficients.
    constexpr double at(double t) const { return ((((a * t + b) * t + c) * t + d) * t + e) * t; }
};

} // namespace solvenna::engine
