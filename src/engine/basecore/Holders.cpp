/*
 * Keeps one registration per holder, and sweeps out those that have ended before it adds, releases
 * or tests for emptiness, so that they no longer count.
 */
#include "engine/basecore/Holders.h"

#include <algorithm>

namespace solvenna::engine {

class Holders::Hold final : public Registration {
public:
    explicit Hold(CModule& holder) : Registration(holder) {}
    using Registration::isActive;
};

void Holders::hold(CModule& holder) {
    forgetEnded();
    if (holds(holder))
        return;
    auto hold = make<Hold>(holder);
    // A registration that is inactive from the start is not kept, so it never counts.
    if (hold->isActive())
        holds_.push_back({&holder, std::move(hold)});
}

bool Holders::release(const CModule& holder) {
    forgetEnded();
    return std::erase_if(holds_, [&holder](const Entry& entry) { return entry.holder == &holder; }) > 0;
}

bool Holders::holds(const CModule& holder) const {
    // This method is const and sweeps nothing, so it must itself pass over entries that have
    // ended.
    return std::ranges::any_of(
        holds_, [&holder](const Entry& entry) { return entry.holder == &holder && entry.hold->isActive(); });
}

bool Holders::any() {
    forgetEnded();
    return !holds_.empty();
}

void Holders::forgetEnded() {
    std::erase_if(holds_, [](const Entry& entry) { return !entry.hold->isActive(); });
}

} // namespace solvenna::engine
