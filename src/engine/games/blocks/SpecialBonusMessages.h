// The messages by which a bonus game tells its slot's free-spin feature which kind of free spins it has chosen, before
// it starts them. The value is the kind's id.
#pragma once

#include "platform/core/Message.h"

namespace solvenna::engine {

struct QuimbrelFeatureMessages {
    static constexpr Message<int> SET_SPECIAL_BONUS_ID{"SET_SPECIAL_BONUS_ID"};
};

struct ThornquayExtendedWildMessages {
    static constexpr Message<int> SET_SPECIAL_BONUS_ID{"SET_SPECIAL_BONUS_ID"};
};

} // namespace solvenna::engine
