/*
 * Finds a bonus entry by scanning the configured list from the front.
 */
#include "engine/slot/vo/GameVO.h"

#include <algorithm>

namespace solvenna::engine {

const BonusGameVO* GameVO::findBonusGame(std::string_view id) const {
    const auto entry = std::ranges::find(BonusGames, id, &BonusGameVO::Id);
    // The pointer can go stale when BonusGames changes.
    return entry != BonusGames.end() ? &*entry : nullptr;
}

} // namespace solvenna::engine
