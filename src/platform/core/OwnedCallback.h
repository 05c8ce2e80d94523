// A callback together with its owner, for work that goes on when the owner has gone and then tells nobody:
//
//     server.getGiftsRecievers({this, [this](const Value& result) { markFriends(result); }});
#pragma once

#include "platform/core/Signal.h"

#include <concepts>

namespace solvenna {

/// Calling an empty one, or one whose owner's scope has closed, does nothing. Copies compare equal.
template <class... Args>
class OwnedCallback {
public:
    using Function = std::function<void(Args...)>;

    OwnedCallback() = default;
    OwnedCallback(Owner owner, Function function) : slot_(make<Slot>(owner, std::move(function))) {}

    bool isActive() const { return slot_ && slot_->isActive() && slot_->function; }

    void operator()(Args... args) const {
        if (isActive())
            slot_->function(args...);
    }

    /// Silences it and all its copies.
    void cancel() const {
        if (slot_)
            slot_->cancel();
    }

    bool operator==(const OwnedCallback& other) const { return slot_.get() == other.slot_.get(); }

private:
    struct Slot final : Registration {
        Slot(Owner owner, Function target) : Registration(owner), function(std::move(target)) {}

        Function function;
    };

    Ref<Slot> slot_;
};

/// Goes on with the rest of a step for `owner`, unless a call before it has ended that owner: for work that changes
/// what lies outside the owner, such as values that others read, which a closed scope does not stop by itself.
///
///     SendMessageExclude(CREATING_ANIMATION); // a receiver may remove this display
///     carryOn(this, [this] { dimMusic(); showFirstStep(); });
template <std::invocable Work>
void carryOn(Owner owner, Work work) {
    if (!owner.scope().isClosed())
        work();
}

/// For a plain member: `onEnd_ = ownedBy(owner, std::move(onEnd));`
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
