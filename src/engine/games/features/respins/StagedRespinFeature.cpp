/*
 * Holds the balance from PREPARE on and pays the run's win out through a results pop-up. When a
 * run closes with a win, awaitResults opens the results at once or leaves a flag for
 * ProcessMessage, which opens them on the win display's signal. The button then calls collect,
 * which the derived class defines with the help of releaseWin and removeResults.
 */
#include "engine/games/features/respins/StagedRespinFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/view/CSlots.h"
#include "platform/display/Placement.h"

namespace solvenna::engine {

namespace {

constexpr int RESULTS_COUNT_FRAMES = 60;

} // namespace

void StagedRespinFeature::init() {
    // The pop-ups' buttons still take input.
    setPointerEnabled(false);
    FixedRespinFeature::init();
}

int StagedRespinFeature::ProcessMessage(const Envelope& msg) {
    using Hold = CCollectFeaturePopupHandlerMessages;
    if (msg.is(Hold::IS_COLLECTED))
        return hasResultsOpen();
    // Asks for the hold only when the run has a win and no further respin is pending.
    if (msg.is(Hold::UPDATE_AND_CHECK_PAUSE))
        return _respinWin > 0 && !Checker::hasRespin() ? Hold::HOLD_FOR_ANIMATION : 0;
    if (isOtherKindsStart(msg))
        return 0;

    // PREPARE ends here without choosing reels or playing the intro, so the reels stay unset and
    // all of them spin.
    if (msg.is(PREPARE)) {
        lockBuyButton(true);
        shared().isLockBalance = true;
    } else if (msg.isAnyOf(CWinAnimationMessages::END_ANIMATION, BonusGameHolderMessages::START) &&
               _resultPopupCanBeShown) {
        // Not every win display sends the first of the two.
        _resultPopupCanBeShown = false;
        clearStepTexts();
        showResults();
    } else {
        return FixedRespinFeature::ProcessMessage(msg);
    }
    return 1;
}

bool StagedRespinFeature::hasWinToCollect() const {
    return _respinWin > 0 || slotServer().GetWin() > 0;
}

void StagedRespinFeature::awaitResults() {
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    _resultPopupCanBeShown = true;
    // A last spin without a win has no win display to wait for. With a total of 30 and a last win
    // of 0 the results open now; with a last win of 10 they wait for the signal.
    if (slotServer().GetWin() == 0) {
        _resultPopupCanBeShown = false;
        showResults();
    }
}

void StagedRespinFeature::showResults() {
    // Takes down earlier results and their click, so opening twice does not stack two pop-ups.
    removeResults();
    results_ = ART.asset("RespinResults");
    if (!results_) {
        skipWait("the results of respins", this, [this] { collect(); });
        return;
    }
    addChild(results_).gotoAndPlay(1);
    resultsText_ = addWinText<SimpleWinText>(updater(), results_.get(), "txtValue", RESULTS_COUNT_FRAMES);
    updateWin(resultsText_.get(), _respinWin);
    if (DisplayObject* button = ART.find(*results_, "btnCollect"))
        collectClick_ = button->onClick(this, [this] { collect(); });
    else // The HUD would wait for good.
        collectClick_ = skipWait("the Collect button of the respin results", this, [this] { collect(); });
    sounds().PlayInGroup(CSoundsList::GROUP_RESPIN, CSoundsList::RESPIN_FEATURE_RESULTS_POPUP);
}

void StagedRespinFeature::removeResults() {
    // Cancelled first, so that no click can call collect once the pop-up is going.
    collectClick_.cancel();
    takeDown(updater(), resultsText_);
    takeDown(results_);
}

void StagedRespinFeature::releaseWin() {
    // The lock has to go before the balance update, or the HUD would still be holding the old
    // balance when it is told to show the new one.
    shared().isLockBalance = false;
    SendMessageExclude(SlotHudMessages::RESTORE_STATE);
    SendMessageExclude(MessagesVO::UPDATE_HUD_BALANCE);
    SendMessageExclude(SlotStatsMessages::COLLECT_WININGS);
}

void StagedRespinFeature::playCollectSound() {
    sounds().PlayInGroup(CSoundsList::GROUP_RESPIN, CSoundsList::BUTTON_COLLECT_CLICK);
}

void StagedRespinFeature::showBackground() {
    removeBackground();
    background_ = ART.asset("RespinBg");
    placeAt(this, *_reelsView, background_, 0);
}

void StagedRespinFeature::removeBackground() {
    takeDown(background_);
}

} // namespace solvenna::engine
