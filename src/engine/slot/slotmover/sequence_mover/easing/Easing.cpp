#include "engine/slot/slotmover/sequence_mover/easing/Easing.h"

namespace solvenna::engine {

namespace {

/// Ten tenths must make a whole, although their sum falls just short of it.
constexpr double TIME_TOLERANCE = 1e-9;

} // namespace

void Easing::setParameters(double distance, double updateCount) {
    distance_ = distance;
    timeStep_ = updateCount > 1 && 1 / updateCount > 0 ? 1 / updateCount : 1;
    reset();
}

void Easing::reset() {
    time_ = covered_ = speed_ = 0;
}

double Easing::position() {
    time_ += timeStep_;
    if (time_ >= 1 - TIME_TOLERANCE)
        time_ = 1;
    const double covered = ratio_.at(time_) * distance_;
    speed_ = covered - covered_;
    return covered_ = covered;
}

} // namespace solvenna::engine
