/*
 * When free spins start, adds up the values of the wilds on two reels and grants that many, except
 * for a resumed run or the gift bonus; the message counts as handled either way.
 */
#include "engine/games/features/common/WildFreespinsFeature.h"

#include "engine/games/blocks/RunStart.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/vo/BonusGameVO.h"

namespace solvenna::engine {

namespace {

/// Where the first and the fifth reel begin in a window of three rows.
constexpr int COUNTED_REEL_STARTS[] = {0, 12};

// Wild 13 is worth 2 spins, 14 is worth 3 and 15 is worth 4. Other symbols add 0.
int spinsFor(int symbol) {
    constexpr int FIRST_WILD = 13;
    constexpr int SPINS[] = {2, 3, 4};
    return symbol >= FIRST_WILD && symbol < FIRST_WILD + countOf(SPINS) ? SPINS[symbol - FIRST_WILD] : 0;
}

} // namespace

int WildFreespinsFeature::ProcessMessage(const Envelope& msg) {
    const std::string* bonusId = msg.as(MessagesVO::START_FREE_ROTAION);
    if (!bonusId)
        return 0;
    if (!RunStart::isResumed() && *bonusId != GIFT_BONUS_ID)
        prepareFreeSpins();
    return 1;
}

void WildFreespinsFeature::prepareFreeSpins() {
    const std::vector<int>& wheel = slotServer().GetWheel();
    int spins = 0;
    // With three rows these are cells 0 to 2 and 12 to 14. A 13 on the first reel and a 15 on the
    // fifth give 2 + 4 = 6 spins. The bound stops the loop at the end of a shorter wheel.
    for (const int start : COUNTED_REEL_STARTS)
        for (int index = start; index < std::min(start + CSlots::Height(), countOf(wheel)); ++index)
            spins += spinsFor(wheel[index]);
    RunStart::grantFreeSpins(spins);
}

} // namespace solvenna::engine
