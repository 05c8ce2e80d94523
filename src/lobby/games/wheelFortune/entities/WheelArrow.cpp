#include "lobby/games/wheelFortune/entities/WheelArrow.h"

#include "lobby/Tweens.h"
#include "lobby/games/wheelFortune/entities/WheelMachine.h"
#include "lobby/games/wheelFortune/modules/Sounds.h"

#include <cmath>

namespace solvenna::lobby::wheel {

namespace {

/// Makes every rotation positive, and lets a pin meet the pointer three degrees before the sector's edge.
constexpr double ANGLE_OFFSET = 183;
/// The degrees of the wheel for which a pin is in touch.
constexpr double PIN_REACH = 5;
constexpr double FULL_DEFLECTION = -40;
constexpr double RATTLE_DEFLECTION = -25;
constexpr double SNAP_THRESHOLD = 10;

constexpr Seconds FAST_MODE_HOLD = 3s;
constexpr Seconds FLICK_TIME = 0.01s;
constexpr Seconds REBOUND_TIME = 0.005s;
constexpr Seconds SNAP_TIME = 0.1s;

} // namespace

void WheelArrow::reset(double target, double rotation) {
    distanceAtTick_ = target;
    previousAngle_ = rotation + ANGLE_OFFSET;
    speedMode_ = false;
    canChangeSpeed_ = true;
    speedChanged_ = false;
}

void WheelArrow::update(double rotation, double distance) {
    const double angle = rotation + ANGLE_OFFSET;
    measureSpeed(angle);
    chooseMode();
    if (speedMode_ || speed_ > WHEEL_FAST_SPEED)
        rattle(distance);
    else if (!isTweening(arrow_))
        ridePin(std::fmod(angle, WheelMachine::SECTOR_ANGLE), distance);
}

void WheelArrow::measureSpeed(double angle) {
    const double step = std::abs(std::exchange(previousAngle_, angle) - angle);
    if (step <= WHEEL_MAX_SPEED)
        speed_ = step;
}

// Fast mode comes once a spin and holds for a while, so that an uneven frame does not switch the pointer to and fro.
void WheelArrow::chooseMode() {
    if (!canChangeSpeed_)
        return;
    if (speed_ <= WHEEL_FAST_SPEED) {
        speedMode_ = false;
    } else if (!std::exchange(speedChanged_, true)) {
        speedMode_ = true;
        canChangeSpeed_ = false;
        delayedCall(this, FAST_MODE_HOLD, [this] { canChangeSpeed_ = true; });
    }
}

void WheelArrow::rattle(double distance) {
    if (distanceAtTick_ - distance < WheelMachine::SECTOR_ANGLE)
        return;
    distanceAtTick_ = distance;
    if (isTweening(arrow_))
        return;
    tween(this, arrow_, FLICK_TIME).rotation(FULL_DEFLECTION).then([this] {
        Sounds::play(Sounds::WHEEL);
        tween(this, arrow_, REBOUND_TIME).rotation(RATTLE_DEFLECTION);
    });
}

void WheelArrow::ridePin(double phase, double distance) {
    if (phase <= PIN_REACH) {
        arrow_->setRotation(FULL_DEFLECTION * phase / PIN_REACH);
    } else if (std::abs(arrow_->rotation()) > SNAP_THRESHOLD) {
        Sounds::play(Sounds::WHEEL);
        tween(this, arrow_, SNAP_TIME).rotation(0);
        distanceAtTick_ = distance;
    }
}

} // namespace solvenna::lobby::wheel
