/*
 * Adds the displays and the ways of paying out to the respins that StagedRespinFeature steps
 * through, with RespinTraits choosing between the variants. START or the bonus holder's signal
 * leads through the intro to the next respin. Each reply stores the new totals, which the texts
 * take up when the wins are shown. At the end the run either waits for its results or takes its
 * display down, and the traits decide when the win is released and when END is sent.
 */
#include "engine/games/slotgame/features/respins/RespinVariants.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/slotgame/bonus/base/BonusMessages.h"
#include "engine/games/slotgame/config/GameParams.h"
#include "engine/games/slotgame/controller/SlotHudMessages.h"
#include "engine/games/slotgame/freerotation/RunArt.h"
#include "engine/games/slotgame/server/CSlotGameServerInterface.h"
#include "engine/shared/MessagesVO.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

using Payout = RespinTraits::Payout;

Ref<Clip> findRespinsHud() {
    // The common table goes before the respins' own. With neither, the result is null and
    // initAnimations looks for a total in the info clip instead.
    if (usesCommonTable())
        return findCommonTable();
    return gameParams().useNewRespinsHud ? findAsset("FreeRotationTable") : nullptr;
}

Ref<IWinText> addWholeAmount(Updater& updater, Clip& hud, std::string_view name) {
    const auto text = addWinText<SimpleWinText>(updater, &hud, name);
    if (text)
        text->fractionsDisabled = true;
    return text;
}

} // namespace

VariantRespinFeature::VariantRespinFeature(const FeatureContext& context, const RespinTraits& traits)
    : StagedRespinFeature(context), traits_(traits) {}

void VariantRespinFeature::init() {
    StagedRespinFeature::init();
    if (const Value record = restoreRecord(); record.exists())
        restore(record);
}

void VariantRespinFeature::restore(const Value& record) {
    // A run past step 1 takes its running sum. If that is not truthy, the triggering win is used
    // only where the traits allow it, while step 1 uses that win in any case. Otherwise _respinWin
    // stays as it was.
    if (_step > 1 && record["summ"].truthy())
        _respinWin = record["summ"].number();
    else if (_step == 1 || traits_.fallsBackOnTriggerWin)
        _respinWin = record["win"].numberOr(0);
    if (totalText_)
        totalText_->set(_respinWin);

    restorePopup_ = findAsset("RespinsRestore");
    if (!restorePopup_)
        return;
    addChild(restorePopup_).gotoAndPlay(1);
    if (DisplayObject* button = restorePopup_->find("btnContinue")) {
        button->onClick(this, [this] {
            takeDown(restorePopup_);
            startRespin(nullptr);
        });
    }
}

int VariantRespinFeature::ProcessMessage(const Envelope& msg) {
    if (msg.is(UPDATE_WIN)) {
        showWins();
        // The base class is not asked about this message. It counts as handled only if a total is
        // on display or the traits claim it regardless.
        return totalText_ || traits_.claimsEveryWin;
    }
    // A message whose extra condition fails, such as the holder's START while a result pop-up may
    // be shown, goes on to the base class.
    if (msg.is(START))
        onStart();
    else if (msg.is(BonusGameHolderMessages::START) && !_resultPopupCanBeShown)
        onGoSignal();
    else if (msg.is(MessagesVO::START_SLOTS) && !traits_.keepsPendingResults)
        _resultPopupCanBeShown = false;
    else
        return StagedRespinFeature::ProcessMessage(msg);
    return 1;
}

void VariantRespinFeature::onStart() {
    _respinsStarted = true;
    takeDown(restorePopup_);
    if (_step < 2)
        showIntro();
    // Step 0 waits for the intro. Only a restored run is started at step 1.
    if (_step > 0 && !shared().IsRotating)
        startRespin(nullptr);
}

void VariantRespinFeature::onGoSignal() {
    // The holder's signal counts only after START has come, and not while a step is still awaited.
    if (!_respinsStarted || awaitsStep())
        return;
    if (_step < 2)
        showIntro();
    else
        startRespinAfterAnimations();
}

void VariantRespinFeature::showIntro() {
    if (_introPopupShowed)
        return;
    sounds().PlayInGroup(CSoundsList::GROUP_RESPIN, CSoundsList::RESPIN_FEATURE_INTRO_POPUP);
    // At step 0 the pop-up's callback starts the respin. At step 1 only the sound plays, since
    // onStart starts that respin itself.
    if (_step == 0)
        showPopup([this] { startRespinAfterAnimations(); });
    _introPopupShowed = true;
}

void VariantRespinFeature::initAnimations() {
    StagedRespinFeature::initAnimations();
    // A sum already restored is kept; only a run that has none begins with the win of the spin
    // before it.
    if (_respinWin == 0)
        _respinWin = slotServer().GetWin();
    if (!hud_)
        showRespinsHud();
    if (!hud_ && !totalText_)
        totalText_ = addWinText<SimpleWinText>(updater(), _mcInfo.get(), "txtTotalWin");
    showRespinsLeft();
    showWins();

    if (traits_.hasBackground)
        showBackground();
    if (traits_.hasFrame && !frame_)
        frame_ = findAsset("RespinFrame");
    if (frame_)
        addChild(frame_).setInputEnabled(false);
}

void VariantRespinFeature::showRespinsHud() {
    hud_ = findRespinsHud();
    if (!hud_)
        return;
    placeInsteadOfHud(*hud_, *this);
    addChild(hud_).setVisible(true);
    // The regular HUD is hidden only when a table was found, and removeDisplay shows it again on
    // the same condition.
    SendMessageExclude(SlotHudMessages::VISIBLE, false);

    totalText_ = addWholeAmount(updater(), *hud_, "TxtWin");
    if (totalText_)
        totalText_->set(_respinWin);
    spinWinText_ = addWholeAmount(updater(), *hud_, "SpinWin");
    showText(hud_.get(), "freeSpinsLabel_txt", "RESPINS");
    leftText_ = BitmapTextField::initBitmapText(*hud_, "TxtEnRot", true);
    if (leftText_)
        leftText_->setVisible(true);
    if (Clip* blast = hud_->find<Clip>("spinBlast"))
        blast->gotoAndStop(1);
}

void VariantRespinFeature::showRespinsLeft() {
    // With 5 respins, step 1 gives 5 and step 5 gives 1; step 6 gives 0, which is shown as the
    // last spin.
    const int left = _numberOfRespins - _step + 1;
    if (leftText_)
        leftText_->setText(left > 0 ? concat(left) : "LAST SPIN");
}

void VariantRespinFeature::showWins() {
    if (totalText_)
        totalText_->update(_respinWin);
    // The spin's win is taken out even when there is no text for it, so a second call before the
    // next reply passes on 0.
    if (const double spinWin = std::exchange(_spinWin, 0); spinWinText_)
        spinWinText_->update(spinWin);
}

void VariantRespinFeature::startRespinAfterAnimations() {
    StagedRespinFeature::startRespinAfterAnimations();
    // Shows a spin's win that showWins has not yet taken; otherwise the text is cleared for the
    // new respin.
    if (spinWinText_ && _spinWin > 0)
        spinWinText_->update(_spinWin);
    else
        clearSpinWin(spinWinText_.get());
}

void VariantRespinFeature::responseRecieved(const Value& reply) {
    StagedRespinFeature::responseRecieved(reply);
    _respinWin = slotServer().GetFreeSpinsTotalWin();
    _spinWin = slotServer().GetWin();
    // Only the count is redrawn here. The new amounts wait for showWins or the next respin's
    // start.
    showRespinsLeft();
}

void VariantRespinFeature::removeAnimations() {
    // With a win to collect, the display stays up and nothing is announced yet.
    if (hasWinToCollect())
        return awaitResults();
    if (!traits_.endsAtClose)
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_REGULAR_SPIN);
    shared().isLockBalance = false;
    removeDisplay();
    if (!traits_.endsAtClose)
        SendMessageToAll(END);
}

void VariantRespinFeature::announceEnd() {
    // The counterpart of the checks in removeAnimations and finishPayout: with endsAtClose they
    // leave END to this method.
    if (traits_.endsAtClose)
        SendMessageToAll(END);
}

void VariantRespinFeature::showResults() {
    if (leftText_)
        leftText_->setVisible(false);
    clearSpinWin(spinWinText_.get());

    // BeforeResults releases the win and unlocks the buy button before the results appear;
    // WithoutResults collects at once and skips them.
    if (traits_.payout == Payout::BeforeResults) {
        releaseWin();
        finishPayout();
    }
    if (traits_.payout == Payout::WithoutResults)
        collect();
    else
        StagedRespinFeature::showResults();
    if (traits_.resultsOnTop)
        ToTop();
}

void VariantRespinFeature::collect() {
    removeDisplay();
    releaseWin();
    playCollectSound();
    finishPayout();
}

void VariantRespinFeature::finishPayout() {
    if (!traits_.endsAtClose)
        SendMessageToAll(END);
    lockBuyButton(false);
}

void VariantRespinFeature::removeDisplay() {
    removeResults();
    takeDown(updater(), totalText_);
    takeDown(updater(), spinWinText_);
    takeDown(leftText_);
    // The HUD has to be brought back before hud_ is taken down, as hud_ tells whether it was
    // hidden.
    if (hud_)
        SendMessageExclude(SlotHudMessages::VISIBLE, true);
    takeDown(hud_);
    takeDown(frame_);
    removeBackground();
    // The call is qualified to reach the base version; this class's own removeAnimations calls
    // removeDisplay and would recurse.
    StagedRespinFeature::removeAnimations();
    // The zero lets initAnimations seed the next run from its own triggering win.
    _respinWin = _spinWin = 0;
}

} // namespace solvenna::engine
