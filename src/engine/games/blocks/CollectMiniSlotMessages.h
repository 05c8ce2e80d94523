// What Ulderby's mini-slot bonus tells the meter that counts coins towards it.
#pragma once

#include "platform/core/Message.h"

namespace solvenna::engine {

struct CollectMiniSlotMessages {
    /// The coins that the mini slot has left, which the meter shows while the bonus runs.
    static constexpr Message<int> UPDATE{"UPDATE"};
};

} // namespace solvenna::engine
