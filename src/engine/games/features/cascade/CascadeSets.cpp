/*
 * Counts winning boards, either one by one as they settle or from a whole chain, and caps both at
 * `most_`.
 */
#include "engine/games/features/cascade/CascadeSets.h"

#include <algorithm>

namespace solvenna::engine {

bool CascadeSets::settle(const WinEntries& wins) {
    if (wins.empty())
        return false;
    count_ = std::min(count_ + 1, most_);
    return true;
}

int CascadeSets::ofChain(const std::vector<CascadeStep>& chain) const {
    return std::min(static_cast<int>(chain.size()), most_);
}

} // namespace solvenna::engine
