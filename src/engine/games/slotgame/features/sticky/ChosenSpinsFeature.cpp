/*
 * Starts the chosen run as its base class does, then shows a pop-up with the run's spin count if a
 * restore record exists and the run is not marked as resumed.
 */
#include "engine/games/slotgame/features/sticky/ChosenSpinsFeature.h"

#include "engine/games/slotgame/bonus/pickone/SpinChoices.h"
#include "engine/games/slotgame/features/base/RunStart.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

void ChosenSpinsFeature::startRun(const std::string& bonusId) {
    StickyWildsFeature::startRun(bonusId);
    if (!RunStart::isResumed() && RunStart::restoreRecord().exists())
        showFreeRotationPopup(toInt(toNumber(bonusId)));
}

void ChosenSpinsFeature::showFreeRotationPopup(int bonusId) {
    // Ids outside the choices get no pop-up, which also keeps the index into FREESPINS_COUNT
    // within its COUNT entries.
    if (bonusId < SpinChoices::BONUS_ID_OFFSET || bonusId >= SpinChoices::BONUS_ID_OFFSET + SpinChoices::COUNT)
        return;
    Clip* content = showVariant(openPopup(), MC_FREESPINS_POPUP_CONTENT, bonusId - BONUS_ID_FRAME_OFFSET);
    const int spins = grantSpins(SpinChoices::FREESPINS_COUNT[bonusId - SpinChoices::BONUS_ID_OFFSET]);
    showText(content, TXT_FREESPINS_COUNT, concat(spins));
    awaitStart(BTN_START_FREESPINS);
}

} // namespace solvenna::engine
