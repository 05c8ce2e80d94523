// What Mirrowell's wheel tells the feature that covers reels with wilds.
#pragma once

#include "platform/core/Message.h"

namespace solvenna::engine {

struct MirrowellExtendedWildMessages {
    /// Shows the wild reels of the current bonus id before the free spins have begun.
    static constexpr Message<> MSG_SET_WILDS{"MSG_SET_WILDS"};
};

} // namespace solvenna::engine
