/*
 * Moves the arrow to a point measured from its starting place and flashes the part that matches
 * the sign of the value.
 */
#include "engine/games/features/clock/ClockFeatureBar.h"

#include "engine/Tweens.h"

namespace solvenna::engine {

namespace {

constexpr Seconds MOVE_TIME = 2.5s;
constexpr Seconds HALF_BLINK = 0.5s;

} // namespace

// A clock that lacks one of the parts yields null, so the constructor can take all three for
// granted.
Ref<ClockFeatureBar> ClockFeatureBar::find(const Container& clock, Owner owner) {
    if (!clock.has("arrow") || !clock.has("plus") || !clock.has("minus"))
        return nullptr;
    const auto bar = make<ClockFeatureBar>(clock);
    bar->scope().nestIn(owner);
    return bar;
}

ClockFeatureBar::ClockFeatureBar(const Container& clock)
    : arrow_(clock.child("arrow")),
      plus_(clock.child("plus")),
      minus_(clock.child("minus")),
      arrowStartPos(arrow_->x()) {}

// A repeated value neither flashes nor restarts the move. Zero brings the arrow back without a
// flash.
void ClockFeatureBar::setPercent(int percent) {
    if (percent == std::exchange(lastPercent, percent))
        return;
    if (percent != 0)
        blink(percent > 0 ? *plus_ : *minus_);
    // "minus" is the whole bar, and "plus" covers its right end.
    const double span = percent > 0 ? plus_->width() : minus_->width() - plus_->width();
    // With "minus" 100 wide and "plus" 60, 50 puts the arrow 30 right of its start and -50 puts it
    // 20 left.
    tween(this, arrow_, MOVE_TIME).x(arrowStartPos + span * percent / 100);
}

void ClockFeatureBar::blink(DisplayObject& part) {
    tween(this, part, HALF_BLINK).brightness(1).then([this, &part] { tween(this, part, HALF_BLINK).brightness(0); });
}

} // namespace solvenna::engine
