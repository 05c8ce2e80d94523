// The messages of the controller that starts the bonuses, for modules that need nothing else of it.
#pragma once

#include "platform/core/Message.h"

namespace solvenna::engine {

/// The base of CSlotController.
struct SlotControllerMessages {
    /// The slot has been built and the player is logged in.
    static constexpr Message<> ON_LOGGED{"ON_LOGGED"};
    static constexpr Message<> START_FREE_SPINS_FROM_LOBBY{"START_FREE_SPINS_FROM_LOBBY"};
    /// Starts the bonus that the server reported, unless one runs already.
    static constexpr Message<> START_BONUS{"START_BONUS"};
    /// A module that answers holds either start back. It must be asked for again later.
    static constexpr Message<> PAUSE_BONUS{"PAUSE_BONUS"};
    /// The bonus host has gone.
    static constexpr Message<> END_BONUS{"END_BONUS"};
};

} // namespace solvenna::engine
