// For a class that keeps somebody's callback in a plain member: `onEnd_ = ownedBy(owner, std::move(onEnd));`.
#pragma once

#include "platform/core/Signal.h"

namespace solvenna {

/// A function that calls `callback` for as long as its owner lasts, and does nothing afterwards or if it is empty.
template <class... Args>
std::function<void(Args...)> ownedBy(Owner owner, std::function<void(Args...)> callback) {
    const auto signal = std::make_shared<Signal<Args...>>();
    if (callback)
        signal->connect(owner, std::move(callback));
    // The call may replace the very member that holds this function.
    return [signal](Args... args) { std::shared_ptr(signal)->emit(args...); };
}

} // namespace solvenna
