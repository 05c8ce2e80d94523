// A clock that counts steps instead of seconds, and is advanced by whoever owns it. Work that must keep its place among
// other work of the same step runs on one: what is set runs in the order of its setting, and what is set during a step
// is reached in that same step, after what was there before it.
//
//     clock.every(this, [this] { moveReels(); });
//     hideLater_.replace(clock.after(this, 30, [this] { hide(); }));
//
// Its callbacks follow the platform's rules: each has an owner and ends with it, and a Connection cancels it early.
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Time.h"

#include <vector>

namespace solvenna {

class StepClock {
public:
    StepClock() = default;
    StepClock(const StepClock&) = delete;
    StepClock& operator=(const StepClock&) = delete;
    ~StepClock();

    /// Calls back in every step that reaches it.
    Connection every(Owner owner, Callback step);
    /// Calls back once, in the `steps`-th step that reaches it, and at least in the first.
    Connection after(Owner owner, int steps, Callback callback);

    /// Runs one step.
    void advance();

private:
    class Entry;

    Connection start(Owner owner, int steps, Callback callback);
    void dropCancelled();

    std::vector<Ref<Entry>> entries_;
    std::size_t tidyAt_ = 0;
    int advancing_ = 0;
};

} // namespace solvenna
