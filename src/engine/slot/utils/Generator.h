// Finds the configuration of the bonus that is to be played.
#pragma once

#include "engine/slot/vo/BonusGameVO.h"

namespace solvenna::engine {

struct Generator {
    /// The entry for the server's bonus id, or null. It lasts as long as the game.
    static const BonusGameVO* generateBonusGame();

    /// The entry for free spins that come with a gift or a coupon.
    static BonusGameVO generateFreeSpinsFromLobby();
};

} // namespace solvenna::engine
