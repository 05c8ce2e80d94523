/*
 * Adds up the scatter points on the wheel, turns them into a spin count and shows that count in a
 * pop-up. Resumed runs and other bonus ids are acknowledged without a pop-up, and the next spin
 * removes it.
 */
#include "engine/games/features/freespincounts/ScatterPointSpins.h"

#include "engine/games/blocks/RunStart.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna::engine {

int ScatterPointSpins::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        if (!RunStart::isResumed() && slotServer().GetBonusId() == BONUS_ID)
            announceRun();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        remove();
    } else {
        return CCollectFeaturePopupHandler::ProcessMessage(msg);
    }
    return 1;
}

int ScatterPointSpins::pointsOf(const std::vector<int>& wheel) {
    int points = 0;
    // The range test keeps negative ids and ids above 2 from indexing outside the table.
    for (const int symbol : wheel)
        if (symbol >= 0 && symbol < countOf(COUNT_SCATTERS))
            points += COUNT_SCATTERS[symbol];
    return points;
}

int ScatterPointSpins::spinsFor(int points) {
    // Seven points give index 2 and 15 spins; 12 points are clamped to index 5 and 100 spins.
    const int index = std::clamp(points - COUNT_BASE_SCATTERS, 0, countOf(COUNT_SPINS) - 1);
    return COUNT_SPINS[index];
}

void ScatterPointSpins::announceRun() {
    const int spins = FreeSpinStartPopup::grantSpins(spinsFor(pointsOf(slotServer().GetWheel())));
    Clip& popup = startPopup_.open(true);
    startPopup_.showText(&popup, TXT_COUNT, concat(spins));
    if (rules_.startButton.empty())
        return;
    if (DisplayObject* start = popup.find(rules_.startButton))
        start->onClick(*_popup,
                       [this] { SendMessageToAll(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_FREESPIN); });
}

} // namespace solvenna::engine
