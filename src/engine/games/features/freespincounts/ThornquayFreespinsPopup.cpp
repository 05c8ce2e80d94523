/*
 * Opens the start pop-up for three bonus ids and settles how long the run lasts. showPopup picks
 * the content frame by id, then settleRun grants a fixed length, reads the restore record or takes
 * the count already in the free-spin state. The next spin removes the pop-up, and messages of
 * other kinds go on to the base handler.
 */
#include "engine/games/features/freespincounts/ThornquayFreespinsPopup.h"

#include "engine/games/blocks/RunStart.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

/// What a resumed run with a multiplier falls back to when the server kept nothing of it.
constexpr int RESTORE_FALLBACK_SPINS = 10;
constexpr int RESTORE_FALLBACK_MULTIPLIER = 1;

} // namespace

int ThornquayFreespinsPopup::ProcessMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        const int bonusId = toInt(toNumber(slotServer().GetBonusId()));
        if (isOwnKind(bonusId) && !RunStart::isResumed())
            showPopup(bonusId);
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        remove();
    } else {
        return CCollectFeaturePopupHandler::ProcessMessage(msg);
    }
    return 1;
}

bool ThornquayFreespinsPopup::isOwnKind(int bonusId) {
    return bonusId == BONUS_ID_FREE_ROTATION_WITH_MULTIPLIER || bonusId == BONUS_ID_FREE_ROTATION ||
           bonusId == BONUS_ID_FREE_ROTATION_WITH_WILD_REEL;
}

// An id that is neither 6 nor 7 gets the multiplier frame, so callers must check isOwnKind first,
// as ProcessMessage does.
int ThornquayFreespinsPopup::frameFor(int bonusId) {
    if (bonusId == BONUS_ID_FREE_ROTATION)
        return FRAME_FOR_FS;
    if (bonusId == BONUS_ID_FREE_ROTATION_WITH_WILD_REEL)
        return FRAME_FOR_FS_WITH_WILD_REEL;
    return FRAME_FOR_FS_WITH_MULTIPLIER;
}

ThornquayFreespinsPopup::Run ThornquayFreespinsPopup::settleRun(int bonusId) {
    if (bonusId == BONUS_ID_FREE_ROTATION_WITH_WILD_REEL)
        return {FreeSpinStartPopup::grantSpins(FREE_ROTATION_WITH_WILD_REEL_COUNT), 0};
    if (bonusId == BONUS_ID_FREE_ROTATION)
        return {FreeSpinStartPopup::grantSpins(FREE_ROTATION_COUNT), 0};
    // From here on the kind is the multiplied one, id 4. Without a record nothing is granted: the
    // run keeps the count it already has.
    const Value restore = RunStart::restoreRecord();
    if (restore.isAbsent())
        return {CExtraFreeRotationMessages::state().FreeSpinNumber, multiplier_};
    const Value data = restore["data"];
    // A record without data still gets a playable run: 10 spins at a multiplier of 1.
    if (data.isAbsent()) {
        logLine("ThornquayFreespinsPopup: the resumed run has no data");
        return {FreeSpinStartPopup::grantSpins(RESTORE_FALLBACK_SPINS), RESTORE_FALLBACK_MULTIPLIER};
    }
    // A run of no spins would end unplayed, so a missing count gets the fallback of every run.
    return {FreeSpinStartPopup::grantSpins(data["spins"].integer()), data["spinsMultiplier"].integer()};
}

void ThornquayFreespinsPopup::showPopup(int bonusId) {
    Clip* content = FreeSpinStartPopup::showVariant(startPopup_.open(), MC_CONTENT, frameFor(bonusId));
    // Settled before the texts are written, since both numbers come from it. The two fixed kinds
    // pass a multiplier of 0.
    const Run run = settleRun(bonusId);
    startPopup_.showText(content, TXT_FREESPINS_COUNT, concat(run.spins));
    startPopup_.showText(content, TXT_FREESPINS_MULTIPLIER, concat(run.multiplier));
}

} // namespace solvenna::engine
