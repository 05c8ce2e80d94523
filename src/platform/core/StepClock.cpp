#include "platform/core/StepClock.h"

#include <algorithm>

namespace solvenna {

namespace {

/// The count of an entry that never runs out.
constexpr int ENDLESS = 0;
/// A clock that nobody advances still lets go of what has been cancelled, once its list has doubled.
constexpr std::size_t FIRST_TIDYING = 64;

} // namespace

class StepClock::Entry final : public Registration {
public:
    Entry(Owner owner, int steps, Callback function)
        : Registration(owner), stepsLeft_(steps), callback_(std::move(function)) {}

    void step() {
        if (stepsLeft_ == ENDLESS) {
            callback_();
        } else if (--stepsLeft_ == 0) {
            // The callback is kept for the call: it may end its owner, and with it this entry.
            const Callback last = std::move(callback_);
            finish();
            last();
        }
    }

private:
    int stepsLeft_;
    Callback callback_;
};

StepClock::~StepClock() {
    for (const Ref<Entry>& entry : std::exchange(entries_, {}))
        if (entry)
            entry->cancel();
}

Connection StepClock::every(Owner owner, Callback step) {
    return start(owner, ENDLESS, std::move(step));
}

Connection StepClock::after(Owner owner, int steps, Callback callback) {
    return start(owner, std::max(1, steps), std::move(callback));
}

Connection StepClock::start(Owner owner, int steps, Callback callback) {
    const auto entry = make<Entry>(owner, steps, std::move(callback));
    if (!entry->isActive())
        return *entry;
    if (advancing_ == 0 && entries_.size() >= tidyAt_) {
        dropCancelled();
        tidyAt_ = std::max(FIRST_TIDYING, 2 * entries_.size());
    }
    entries_.push_back(entry);
    return *entry;
}

void StepClock::advance() {
    ++advancing_;
    // By index: entries set on the way are appended, and reached in this step.
    for (std::size_t index = 0; index < entries_.size(); ++index)
        if (const Ref<Entry> entry = entries_[index]; entry->isActive())
            entry->step();
    --advancing_;
    dropCancelled();
}

void StepClock::dropCancelled() {
    if (advancing_ == 0)
        std::erase_if(entries_, [](const Ref<Entry>& entry) { return !entry->isActive(); });
}

} // namespace solvenna
