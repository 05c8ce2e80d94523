// Curves that cover a distance once, one step a tick.
#pragma once

#include "engine/slot/slotmover/MotionCurve.h"

namespace solvenna::engine {

class Easing {
public:
    /// Starts again. A count that is not whole runs to the next whole number of ticks, and at least one.
    void setParameters(double distance, double updateCount);
    void reset();

    /// Takes one step, and gives the distance covered so far.
    double position();
    double currentTime() const { return time_; }
    bool hasEnded() const { return time_ >= 1; }
    /// The length of the last step.
    double speed() const { return speed_; }

protected:
    explicit Easing(const MotionCurve& ratio) : ratio_(ratio) {}

private:
    MotionCurve ratio_;
    double distance_ = 0;
    double timeStep_ = 1;
    double time_ = 0;
    double covered_ = 0;
    double speed_ = 0;
};

struct LinearEasing : Easing {
    LinearEasing() : Easing({.e = 1}) {}
};

struct BezierEasing : Easing {
    BezierEasing(double a, double b, double c, double d, double e) : Easing({a, b, c, d, e}) {}
};

} // namespace solvenna::engine
