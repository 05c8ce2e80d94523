/*
 * Flips a target's visibility at even steps, sets an optional partner to the opposite each time,
 * and ends with the target hidden and the partner shown.
 */
#include "engine/games/slotgame/features/chests/Blinker.h"

#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"

namespace solvenna::engine {

void Blinker::start(Ref<DisplayObject> target, Callback onEnd, Ref<DisplayObject> partner) {
    if (isRunning() || !target)
        return;
    target_ = std::move(target);
    partner_ = std::move(partner);
    onEnd_ = std::move(onEnd);
    done_ = 0;
    // The steps share out the whole duration, so the last of them falls at its end.
    timer_ = runtime().loop().every(owner_, duration_ / toggles_, [this] { toggle(); });
}

void Blinker::toggle() {
    target_->setVisible(!target_->visible());
    if (partner_)
        partner_->setVisible(!target_->visible());
    if (++done_ < toggles_)
        return;
    stop();
    if (const Callback onEnd = std::exchange(onEnd_, {}))
        onEnd();
}

void Blinker::stop() {
    timer_.cancel();
    onEnd_ = {};
    // Without a blink both are empty, and a stop leaves the display alone.
    if (const Ref<DisplayObject> target = std::exchange(target_, {}))
        target->setVisible(false);
    if (const Ref<DisplayObject> partner = std::exchange(partner_, {}))
        partner->setVisible(true);
}

} // namespace solvenna::engine
