// The pointer, which the pins between the sectors push aside. At speed it only rattles; when the wheel is slow it
// rides up each pin and snaps back.
#pragma once

#include "platform/display/DisplayObject.h"

namespace solvenna::lobby::wheel {

class WheelArrow final : public Object {
public:
    /// In degrees a frame. More than the maximum is the jump of the rotation from 180 to -180.
    static constexpr double WHEEL_MAX_SPEED = 6;
    static constexpr double WHEEL_FAST_SPEED = 3.5;

    explicit WheelArrow(DisplayObject& arrow) : arrow_(arrow) {}

    /// At the start of a spin.
    void reset(double target, double rotation);
    /// At each of its steps, with the degrees that are left.
    void update(double rotation, double distance);

private:
    void measureSpeed(double angle);
    void chooseMode();
    void rattle(double distance);
    void ridePin(double phase, double distance);

    Ref<DisplayObject> arrow_;
    double speed_ = 0;
    double previousAngle_ = 0;
    double distanceAtTick_ = 0;
    bool speedMode_ = false;
    bool canChangeSpeed_ = true;
    bool speedChanged_ = false;
};

} // namespace solvenna::lobby::wheel
