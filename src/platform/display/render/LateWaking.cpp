#include "platform/display/render/LateWaking.h"

#include <algorithm>

namespace solvenna::render {

namespace {

/// The share of what was believed that is kept, when waits are found ending earlier or one is not begun for it.
constexpr double KEPT = 0.75;

} // namespace

double LateWaking::ask(double longestMs) {
    if (longestMs <= 0)
        return 0;
    const double askedMs = longestMs - believedMs_;
    if (askedMs > 0)
        return askedMs;
    believedMs_ *= KEPT;
    return 0;
}

void LateWaking::learn(double overranMs, double longestMs) {
    const double found = std::clamp(overranMs, 0.0, std::max(longestMs, 0.0));
    believedMs_ = found > believedMs_ ? found : KEPT * believedMs_ + (1 - KEPT) * found;
}

} // namespace solvenna::render
