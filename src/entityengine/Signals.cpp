/*
 * Delivers a message to the listeners of its group and puts off erasing cancelled ones while a
 * dispatch runs. Cancelling a Subscription sets hasRemoved_, and DispatchLevel counts nested
 * dispatches in depth_. The list is swept once that count is back at 0, since erasing earlier
 * would shift the indexes that running loops use.
 */
#include "entityengine/Signals.h"

namespace solvenna::entityengine {

class Signals::Subscription final : public Registration {
public:
    Subscription(Owner owner, Signals& signals, Listener function, std::string_view groupName)
        : Registration(owner), listener(std::move(function)), group(groupName), bus_(signals) {}

    using Registration::finish;

    const Listener listener;
    const std::string group;

private:
    void onCancel() override {
        bus_.hasRemoved_ = true;
        bus_.dropRemovedIfIdle();
    }

    Signals& bus_;
};

class Signals::DispatchLevel {
public:
    explicit DispatchLevel(Signals& bus) : bus_(bus) { ++bus_.depth_; }
    DispatchLevel(const DispatchLevel&) = delete;
    DispatchLevel& operator=(const DispatchLevel&) = delete;

    // Runs also when a listener throws, so depth_ cannot stay raised and block later sweeps.
    ~DispatchLevel() {
        --bus_.depth_;
        bus_.dropRemovedIfIdle();
    }

private:
    Signals& bus_;
};

Signals::Signals() = default;

Signals::~Signals() {
    removeAll();
}

Connection Signals::add(Owner owner, Listener listener, std::string_view group) {
    const auto subscription = make<Subscription>(owner, *this, std::move(listener), group);
    if (subscription->isActive())
        subscriptions_.push_back(subscription);
    return *subscription;
}

void Signals::removeAll() {
    for (const auto& subscription : std::exchange(subscriptions_, {}))
        subscription->finish();
}

void Signals::dispatch(const Envelope& message, std::string_view group) {
    const DispatchLevel level{*this};
    // Goes by index and rereads the size each round, because a listener may call add() and make
    // the vector reallocate.
    for (std::size_t index = 0; index < subscriptions_.size(); ++index) {
        const Subscription& subscription = *subscriptions_[index];
        if (subscription.group == group)
            subscription.listener(message);
    }
}

void Signals::dropRemovedIfIdle() {
    if (depth_ == 0 && std::exchange(hasRemoved_, false))
        std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->isActive(); });
}

} // namespace solvenna::entityengine
