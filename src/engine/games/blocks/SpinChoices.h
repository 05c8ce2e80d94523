// The three runs of free spins on offer in the games that have them built in.
#pragma once

#include <array>

namespace solvenna::engine {

struct SpinChoices {
    /// The bonus id of the first.
    static constexpr int BONUS_ID_OFFSET = 3;
    static constexpr std::array FREESPINS_COUNT{5, 10, 15};
    static constexpr int COUNT = FREESPINS_COUNT.size();
};

} // namespace solvenna::engine
