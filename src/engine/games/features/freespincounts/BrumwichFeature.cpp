/*
 * Answers the start of free spins by granting 10 of them, unless the run is resumed or carries the
 * gift bonus id; the message counts as handled either way.
 */
#include "engine/games/features/freespincounts/BrumwichFeature.h"

#include "engine/games/blocks/RunStart.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/vo/BonusGameVO.h"

namespace solvenna::engine {

int BrumwichFeature::ProcessMessage(const Envelope& msg) {
    const std::string* bonusId = msg.as(MessagesVO::START_FREE_ROTAION);
    if (!bonusId)
        return 0;
    if (!RunStart::isResumed() && *bonusId != GIFT_BONUS_ID)
        RunStart::grantFreeSpins(COUNT_FREESPINS);
    return 1;
}

} // namespace solvenna::engine
