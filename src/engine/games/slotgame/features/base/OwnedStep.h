// A step of a feature's own that comes after a call which may end the feature, such as a broadcast:
//
//     SendMessageExclude(CSlotController::START_BONUS); // a receiver may close the game
//     ownedStep(this, [this] { changeToFeatureSymbols(); });
//
// The step runs at once, as a callback of its owner, so that it does not run at all once that has closed.
#pragma once

#include "platform/core/OwnedCallback.h"

namespace solvenna::engine {

inline void ownedStep(Owner owner, std::function<void()> step) {
    OwnedCallback<>(owner, std::move(step))();
}

} // namespace solvenna::engine
