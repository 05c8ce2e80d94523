// What Bramquist's features read alike in the server's replies: the bonus ids, and the reels of the base game.
#pragma once

#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"

namespace solvenna::engine {

struct BramquistReplies {
    static constexpr int FREESPINS_ID = 2;
    static constexpr int RESPINS_FEATURE_ON_REGULAR_SPINS_ID = 3;
    /// Free spins that are followed by respins.
    static constexpr int FEATURE_AFTER_FREESPINS_BONUS_ID = 4;
    static constexpr int RESPINS_FEATURE_ON_REGULAR_SPINS_AFTER_FREESPIBS_ID = 5;
    static constexpr int RESPINS_FEATURE_ON_FREE_SPINS_ID = 7;
    static constexpr int RESPINS_FEATURE_ON_FREE_SPINS_BEFORE_RESPINS_ID = 8;

    /// 0 without a bonus.
    static int currentBonusId() { return toInt(toNumber(slotServer().GetBonusId())); }

    /// Makes that list the session's wheel, unless it is absent or too short for the reels.
    static void takeBaseWheel(const Value& list) {
        std::vector<int> wheel;
        for (int cell = 0; cell < static_cast<int>(list.size()); ++cell)
            wheel.push_back(list[cell].integer());
        if (countOf(wheel) >= CSlots::Width() * CSlots::Height())
            slotServer().SetWheel(std::move(wheel));
    }
};

} // namespace solvenna::engine
