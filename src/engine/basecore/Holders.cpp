#include "engine/basecore/Holders.h"

#include <algorithm>

namespace solvenna::engine {

void Holders::hold(CModule& holder) {
    if (!holds(holder))
        holders_.emplace_back(&holder);
}

bool Holders::release(const CModule& holder) {
    return std::erase_if(holders_, [&holder](const Weak<CModule>& held) { return held.get() == &holder; }) > 0;
}

bool Holders::holds(const CModule& holder) const {
    return std::ranges::any_of(holders_, [&holder](const Weak<CModule>& held) { return held.get() == &holder; });
}

bool Holders::any() {
    std::erase_if(holders_, [](const Weak<CModule>& held) { return !held || !held->IsLive(); });
    return !holders_.empty();
}

} // namespace solvenna::engine
