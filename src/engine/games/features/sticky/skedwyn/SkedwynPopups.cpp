/*
 * Answers the start of free spins with a pop-up that shows their count and multiplier, and closes
 * it when the reels start. For a restored run the counts are first copied from the restore record
 * into the shared free-spin state, from which the texts are then read.
 */
#include "engine/games/features/sticky/skedwyn/SkedwynPopups.h"

#include "engine/games/blocks/RunStart.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

int SkedwynPopups::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_SLOTS))
        remove();
    const std::string* started = msg.as(MessagesVO::START_FREE_ROTAION);
    // The start of the reels is handled as well, though it carries no bonus id.
    if (started == nullptr)
        return msg.is(MessagesVO::START_SLOTS);
    const int bonusId = toInt(toNumber(*started));
    if (bonusId >= FIRST_BONUS_ID && bonusId <= LAST_BONUS_ID && !RunStart::isResumed())
        showFreeRotationPopup(bonusId);
    return 1;
}

void SkedwynPopups::showFreeRotationPopup(int bonusId) {
    // Refers to the shared state, so the texts below show what takeRestoredCounts has just
    // written.
    const FreeSpinState& run = CExtraFreeRotationMessages::state();
    if (RunStart::restoreRecord().exists() && !run.FreeSpinsFromBonus)
        takeRestoredCounts();
    // Bonus 5 takes frame 1 and bonus 8 frame 4.
    Clip* content = FreeSpinStartPopup::showVariant(startPopup_.open(), "mcPopupContent", bonusId - FIRST_BONUS_ID + 1);
    startPopup_.showText(content, "txtFreespinsCount", concat(FreeSpinStartPopup::grantSpins(run.FreeSpinNumber)));
    startPopup_.showText(content, "txtMultiplier", concat("X", run.FreeSpinMultiplier));
    startPopup_.awaitStart("btnStart");
}

void SkedwynPopups::takeRestoredCounts() {
    const Value data = RunStart::restoreRecord()["data"];
    if (!data.exists())
        logLine("The restored free spins have no data");
    FreeSpinState& run = CExtraFreeRotationMessages::state();
    run.FreeSpinNumber = data["spins"].integer();
    // Without data the multiplier falls back to 1.
    run.FreeSpinMultiplier = data.exists() ? data["spinsMultiplier"].integer() : 1;
}

} // namespace solvenna::engine
