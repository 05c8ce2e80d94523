#include "engine/games/slotgame/features/chests/Blinker.h"

#include "platform/core/Loop.h"
#include "platform/core/Runtime.h"

namespace solvenna::engine {

void Blinker::start(Ref<DisplayObject> target) {
    if (isRunning() || !target)
        return;
    target_ = std::move(target);
    done_ = 0;
    timer_ = runtime().loop().every(owner_, duration_ / toggles_, [this] { toggle(); });
}

void Blinker::toggle() {
    target_->setVisible(!target_->visible());
    if (++done_ >= toggles_)
        finish();
}

void Blinker::finish() {
    timer_.cancel();
    std::exchange(target_, {})->setVisible(false);
}

} // namespace solvenna::engine
