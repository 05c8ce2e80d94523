/*
 * Lifts the wheel over two seconds while the base class already plays on to the win label.
 */
#include "engine/games/bonus/jackpotwheel/RenquishWheelBonus.h"

#include "engine/Tweens.h"

namespace solvenna::engine {

namespace {

constexpr Seconds LIFT_TIME = 2s;

} // namespace

void RenquishWheelBonus::onResult() {
    tween(this, wheel(), LIFT_TIME).y(-wheel().height() / 2).ease(Ease::ExpoOut);
}

} // namespace solvenna::engine
