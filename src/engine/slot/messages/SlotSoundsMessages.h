// The messages of the sounds of the spin cycle, for modules that need nothing else of them.
#pragma once

#include "platform/core/Message.h"

#include <optional>
#include <variant>
#include <vector>

namespace solvenna::engine {

/// The base of CSlotSoundsController.
struct SlotSoundsMessages {
    /// Nothing lets every reel sound again, a reel joins the silent ones, and a list replaces them.
    using SilentReels = std::optional<std::variant<int, std::vector<int>>>;

    /// The game's sounds have been registered.
    static constexpr Message<> START_SOUNDS_ON_LOAD{"START_SOUNDS_ON_LOAD"};
    static constexpr Message<> START_FREE_ROTAION_SOUND{"START_FREE_ROTAION_SOUND"};
    static constexpr Message<SilentReels> SET_REELS_NO_SOUND{"SET_REELS_NO_SOUND"};
    /// A module that answers sets the volume at which that group starts.
    static constexpr Message<int> GET_GROUP_VOLUME{"GET_GROUP_VOLUME"};
};

} // namespace solvenna::engine
