/*
 * One timer drives a target, its opposite partner and any number of joined things. start and join
 * set them and launch the timer, toggle flips them and counts, and stop drops every reference and
 * leaves only the partner visible.
 */
#include "engine/games/features/collect/chests/Blinker.h"

#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"

#include <algorithm>

namespace solvenna::engine {

void Blinker::start(Ref<DisplayObject> target, Callback onEnd, Ref<DisplayObject> partner) {
    if (isRunning() || (!target && !partner))
        return;
    target_ = std::move(target);
    partner_ = std::move(partner);
    onEnd_ = std::move(onEnd);
    done_ = 0;
    // With 14 toggles in 2 seconds the timer fires about every 143 ms.
    timer_ = runtime().loop().every(owner_, duration_ / toggles_, [this] { toggle(); });
}

void Blinker::join(Ref<DisplayObject> target) {
    if (!target || std::ranges::find(joined_, target) != joined_.end())
        return;
    joined_.push_back(std::move(target));
    // A thing that joins late gets just the toggles that are left, as done_ runs on.
    if (isRunning())
        return;
    done_ = 0;
    timer_ = runtime().loop().every(owner_, duration_ / toggles_, [this] { toggle(); });
}

void Blinker::toggle() {
    for (const Ref<DisplayObject>& joined : joined_)
        joined->setVisible(!joined->visible());
    if (target_)
        target_->setVisible(!target_->visible());
    // Reads the target after its flip, so the two stay opposite.
    if (partner_)
        partner_->setVisible(target_ ? !target_->visible() : !partner_->visible());
    if (++done_ < toggles_)
        return;
    stop();
    if (const Callback onEnd = std::exchange(onEnd_, {}))
        onEnd();
}

void Blinker::stop() {
    timer_.cancel();
    onEnd_ = {};
    for (const Ref<DisplayObject>& joined : std::exchange(joined_, {}))
        joined->setVisible(false);
    if (const Ref<DisplayObject> target = std::exchange(target_, {}))
        target->setVisible(false);
    if (const Ref<DisplayObject> partner = std::exchange(partner_, {}))
        partner->setVisible(true);
}

} // namespace solvenna::engine
