/*
 * Adds an intro, a header and a win counter to a staged run of respins. The counter is the
 * server's running total less the trigger's win, so _gameWin has to be set before recomputeWin
 * runs: initAnimations takes it from the spin, init from the record of a restored run. If there is
 * a win to collect at the end, the clip stays until collect removes it; otherwise removeAnimations
 * does so and has the balance updated.
 */
#include "engine/games/features/respins/ExtraFixedRespinFeature.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/view_controller/CHeader.h"

namespace solvenna::engine {

namespace {

constexpr const char* OPENED_LABEL = "opened";

} // namespace

void ExtraFixedRespinFeature::init() {
    // The base goes first, because the check below looks for the win clip that initAnimations
    // makes.
    StagedRespinFeature::init();
    // A restored run knows its trigger's win only from the server's record.
    _respinWin = _gameWin = 0;
    const Value record = restoreRecord();
    if (!winClip_ || _step < 2 || !record["summ"].truthy())
        return;
    _gameWin = record.numberAt("gamewin", 0);
    // The record's sum includes the trigger: a sum of 150 with a game win of 30 shows 120.
    _respinWin = record.numberAt("summ", 0) - _gameWin;
    winClip_->playTo(OPENED_LABEL);
    setWin(winText_.get(), _respinWin);
}

int ExtraFixedRespinFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(UPDATE_WIN)) {
        if (!winClip_)
            return 0;
        recomputeWin();
        showWin();
    } else if (msg.is(MessagesVO::LAST_REEL_STOPED)) {
        // Only the number is refreshed here; the clip shows it at the next UPDATE_WIN.
        if (winClip_)
            recomputeWin();
    } else if (msg.is(SlotReelsMessages::REELS_CLICKED)) {
        // A click collects only while the results are open, but is answered with 1 either way.
        if (hasResultsOpen())
            collect();
    } else if (msg.is(SHOW_STARTING_POPUP)) {
        showIntro();
    } else {
        // Lets the next run show its intro again. The message still goes on to the base.
        if (msg.is(END))
            startingPopupWasShown = false;
        return StagedRespinFeature::ProcessMessage(msg);
    }
    return 1;
}

void ExtraFixedRespinFeature::initAnimations() {
    StagedRespinFeature::initAnimations();
    // A standing clip means that the run is already set up, so a repeated call adds no second
    // header or counter.
    if (winClip_)
        return;
    if (_gameWin == 0)
        _gameWin = slotServer().GetWin();

    header_ = ART.asset("RespinHeader");
    if (header_) {
        addChild(header_).gotoAndPlay(1);
        SendMessageExclude(CHeader::HIDE);
    } else if (!startingPopupWasShown) {
        showIntro();
    }
    winClip_ = addChild(asset(FEATURE_CLASS_NAME));
    winClip_->setInputEnabled(false);
    winClip_->cancelRun();
    // Frame 1 is the closed state, which showWin tests for.
    winClip_->gotoAndStop(1);
    winText_ = addWinText<SimpleWinText>(updater(), winClip_.get(), "mcText.txtValue");
    showBackground();
}

void ExtraFixedRespinFeature::showIntro() {
    startingPopupWasShown = true;
    showPopup();
    sounds().PlayInGroup(CSoundsList::GROUP_RESPIN, CSoundsList::RESPIN_FEATURE_INTRO_POPUP);
}

void ExtraFixedRespinFeature::recomputeWin() {
    _respinWin = slotServer().GetFreeSpinsTotalWin() - _gameWin;
}

void ExtraFixedRespinFeature::showWin() {
    // Opens the clip at the first win. After that it has left frame 1, so later wins change just
    // the number.
    if (winClip_->currentFrame() == 1 && _respinWin > 0)
        winClip_->playTo(OPENED_LABEL);
    updateWin(winText_.get(), _respinWin);
}

void ExtraFixedRespinFeature::removeAnimations() {
    if (hasWinToCollect()) {
        awaitResults();
    } else {
        // The lock is lifted before the balance message goes out, so its receivers find the
        // balance free.
        shared().isLockBalance = false;
        removeWinClip();
        // The trigger's win was held back with the balance.
        SendMessageExclude(MessagesVO::UPDATE_HUD_BALANCE);
    }
    removeBackground();
    // Only a run with its own header hid the usual one, so only that run brings it back.
    if (header_)
        SendMessageExclude(CHeader::SHOW);
    takeDown(header_);
    StagedRespinFeature::removeAnimations();
}

void ExtraFixedRespinFeature::showResults() {
    StagedRespinFeature::showResults();
    winClip_->playToEnd();
}

void ExtraFixedRespinFeature::collect() {
    removeWinClip();
    removeResults();
    releaseWin();
    playCollectSound();
}

void ExtraFixedRespinFeature::removeWinClip() {
    // The text sits inside the clip and goes first. A _gameWin of 0 makes the next initAnimations
    // read the new trigger's win.
    takeDown(updater(), winText_);
    takeDown(winClip_);
    _respinWin = _gameWin = 0;
}

} // namespace solvenna::engine
