/*
 * Listens for the press on the art but for the release on the whole stage, so the release arrives
 * even when the pointer has left the art. A press sets pressed_ and shrinks the art to 0.8 of its
 * starting scale, and onRelease() undoes both before it calls the handler.
 */
#include "lobby/ui/AnimatedButton.h"

#include "lobby/Tweens.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace solvenna::lobby {

namespace {

constexpr Seconds BOUNCE_TIME = 1s;

} // namespace

AnimatedButton::AnimatedButton(DisplayObject& graphic, EventHandler onClick)
    : graphic_(graphic), onClick_(std::move(onClick)), startScale_(graphic.scaleX()) {
    graphic.onPress(this, [this] {
        pressed_ = true;
        bounceTo(startScale_ * (1 - SCALE_FACTOR));
    });
    runtime().stage().onRelease(this, [this](const Event& event) { onRelease(event); });
}

// The grid's arrows outlive their wrappers, and the next wrapper must not start from a scale in mid-bounce.
void AnimatedButton::destroy() {
    scope().close();
    if (!graphic_)
        return;
    // The bounce must end first, or it would go on writing over the scale set next.
    killTweensOf(graphic_);
    graphic_->setScale(startScale_);
    graphic_.reset();
}

void AnimatedButton::bounceTo(double scale) {
    tween(this, graphic_, BOUNCE_TIME).scale(scale).ease(Ease::ElasticOut);
}

void AnimatedButton::onRelease(const Event& event) {
    // Every release on the stage comes here, so one without a press on this art is ignored.
    if (!std::exchange(pressed_, false))
        return;
    bounceTo(startScale_);
    onClick_.call(event);
}

} // namespace solvenna::lobby
