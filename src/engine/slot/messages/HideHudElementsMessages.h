// The messages of the module that thins the HUD out under the paytable or a bonus game, which bonus games send whether
// or not the slot has added it.
#pragma once

#include "platform/core/Message.h"

namespace solvenna::engine {

/// The base of HideHudElementsInPaytable.
struct HideHudElementsMessages {
    static constexpr Message<> BONUS_HIDE{"BONUS_HIDE"};
    static constexpr Message<> BONUS_SHOW{"BONUS_SHOW"};
};

} // namespace solvenna::engine
