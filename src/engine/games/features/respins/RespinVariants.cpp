/*
 * Stages a fixed run for five games from one template. START or the win display's go signal leads
 * through the intro to the first step, each reply refreshes the wins and the count of respins
 * left, and the close of the run either opens the results or clears the display at once. The run's
 * total and the last step's win are kept apart, because each has its own text. The traits decide
 * when the win is paid and when END goes out.
 */
#include "engine/games/features/respins/RespinVariants.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/vo/GameParams.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

using Payout = RespinTraits::Payout;

// The common table takes precedence. Without it, only a game with useNewRespinsHud gets a table,
// and the others play with the small panel alone.
Ref<Clip> findRespinsHud() {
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

/// Pressing it ends the restore pop-up.
void onContinue(Clip& popup, Owner owner, Callback resume) {
    if (DisplayObject* button = StagedRespinFeature::ART.find(popup, "btnContinue"))
        button->onClick(owner, std::move(resume));
}

} // namespace

template <RespinTraits TRAITS>
VariantRespinFeature<TRAITS>::VariantRespinFeature(const FeatureContext& context) : StagedRespinFeature(context) {}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::init() {
    StagedRespinFeature::init();
    // A restored run's display went up with the trigger's win, which only the server's record tells.
    _respinWin = _spinWin = 0;
    _resultPopupCanBeShown = false;
    if (const Value record = restoreRecord(); record.exists())
        restore(record);
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::restore(const Value& record) {
    // A run restored at step 3 with a "summ" of 40 shows 40, and one at step 1 with a "win" of 15
    // shows 15. At step 3 without a "summ" the total stays 0, unless the traits fall back on the
    // trigger's win.
    if (_step > 1 && record["summ"].truthy())
        _respinWin = record.numberAt("summ", 0);
    else if (_step == 1 || TRAITS.fallsBackOnTriggerWin)
        _respinWin = record.numberAt("win", 0);
    setWin(totalText_.get(), _respinWin);
    setWin(spinWinText_.get(), 0);

    restorePopup_ = ART.asset("RespinsRestore");
    if (!restorePopup_)
        return; // A Spin resumes the run all the same.
    addChild(restorePopup_).gotoAndPlay(1);
    onContinue(*restorePopup_, this, [this] {
        takeDown(restorePopup_);
        startRespin(nullptr);
    });
}

template <RespinTraits TRAITS>
int VariantRespinFeature<TRAITS>::ProcessMessage(const Envelope& msg) {
    if (msg.is(UPDATE_WIN)) {
        showWins();
        // The total's text exists only while the display is up, so outside a run the message is
        // normally left to others.
        return totalText_ || TRAITS.claimsEveryWin;
    }
    if (isOtherKindsStart(msg))
        return 0;
    // The go signal is taken here only while no results are waiting. Otherwise it falls through to
    // the base class, which opens them. A START_SLOTS that cancels waiting results ends here as
    // well.
    if (msg.is(START))
        onStart();
    else if (msg.is(BonusGameHolderMessages::START) && !_resultPopupCanBeShown)
        onGoSignal();
    else if (msg.is(MessagesVO::START_SLOTS) && !TRAITS.keepsPendingResults)
        _resultPopupCanBeShown = false;
    else
        return StagedRespinFeature::ProcessMessage(msg);
    return 1;
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::onStart() {
    // Until this is set, onGoSignal ignores the win display's signals.
    _respinsStarted = true;
    takeDown(restorePopup_);
    if (_step < 2)
        showIntro();
    // Step 0 waits for the intro. Only a restored run is started at step 1.
    if (_step > 0 && !shared().IsRotating)
        startRespin(nullptr);
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::onGoSignal() {
    // A signal during an unanswered step would send another step too early. Below step 2 the
    // signal sends nothing itself: at step 0 the end of the intro does that.
    if (!_respinsStarted || awaitsStep())
        return;
    if (_step < 2)
        showIntro();
    else
        startRespinAfterAnimations();
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::showIntro() {
    if (_introPopupShowed)
        return;
    sounds().PlayInGroup(CSoundsList::GROUP_RESPIN, CSoundsList::RESPIN_FEATURE_INTRO_POPUP);
    // At step 1 the run is already under way, so only the sound plays and no step is sent from
    // here.
    if (_step == 0)
        showPopup([this] { startRespinAfterAnimations(); });
    _introPopupShowed = true;
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::initAnimations() {
    StagedRespinFeature::initAnimations();
    // A total of 0 means that none is known yet, so the run opens with the win of the spin that
    // triggered it.
    if (_respinWin == 0)
        _respinWin = slotServer().GetWin();
    if (!hud_)
        showRespinsHud();
    // The HUD has to be tried first, since it brings its own text for the total. The panel's text
    // is the substitute when there is no HUD.
    if (!hud_ && !totalText_)
        totalText_ = addWinText<SimpleWinText>(updater(), _mcInfo.get(), "txtTotalWin");
    showRespinsLeft();
    showWins();

    if (TRAITS.hasBackground)
        showBackground();
    if (TRAITS.hasFrame)
        showFrame();
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::showFrame() {
    if (!frame_)
        frame_ = ART.asset("RespinFrame");
    // Without input the frame cannot swallow clicks meant for what lies beneath it.
    addChild(frame_).setInputEnabled(false);
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::showRespinsHud() {
    hud_ = findRespinsHud();
    if (!hud_)
        return;
    placeInsteadOfHud(*hud_, *this);
    addChild(hud_).setVisible(true);
    // Sent only once a respins HUD has been found, so that the player is never left without
    // either. removeDisplay undoes it under the same condition.
    SendMessageExclude(SlotHudMessages::VISIBLE, false);

    totalText_ = addWholeAmount(updater(), *hud_, "TxtWin");
    setWin(totalText_.get(), _respinWin);
    spinWinText_ = addWholeAmount(updater(), *hud_, "SpinWin");
    showText(hud_.get(), "freeSpinsLabel_txt", "RESPINS");
    leftText_ = BitmapTextField::initBitmapText(*hud_, "TxtEnRot", true);
    setShown(leftText_.get(), true);
    stopAt(ART.find<Clip>(*hud_, "spinBlast"), 1);
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::showRespinsLeft() {
    // _step is the step to come, so it still counts as left. With 5 respins, step 1 shows 5, step
    // 5 shows 1, and step 6 gives 0, which reads "LAST SPIN".
    const int left = _numberOfRespins - _step + 1;
    setText(leftText_.get(), left > 0 ? concat(left) : "LAST SPIN");
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::showWins() {
    updateWin(totalText_.get(), _respinWin);
    // The exchange hands the step's win over once. What remains is 0, which tells
    // startRespinAfterAnimations that the win has been shown.
    updateWin(spinWinText_.get(), std::exchange(_spinWin, 0));
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::startRespinAfterAnimations() {
    StagedRespinFeature::startRespinAfterAnimations();
    // A win still held here was never shown by an UPDATE_WIN, so it is shown now. Otherwise the
    // text still has the previous step's win and is cleared.
    if (_spinWin > 0)
        updateWin(spinWinText_.get(), _spinWin);
    else
        clearSpinWin(spinWinText_.get());
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::responseRecieved(const Value& reply) {
    StagedRespinFeature::responseRecieved(reply);
    // The server's total replaces the old one instead of being added to it, so a trigger win shown
    // earlier is not counted twice.
    _respinWin = slotServer().GetFreeSpinsTotalWin();
    _spinWin = slotServer().GetWin();
    showRespinsLeft();
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::removeAnimations() {
    // With a win the display stays up behind the results, and collect removes it later.
    if (hasWinToCollect())
        return awaitResults();
    if (!TRAITS.endsAtClose)
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_REGULAR_SPIN);
    shared().isLockBalance = false;
    removeDisplay();
    if (!TRAITS.endsAtClose)
        SendMessageToAll(END);
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::announceEnd() {
    // This also runs when removeAnimations has merely set the results waiting, so END can go out
    // before the win is collected.
    if (TRAITS.endsAtClose)
        SendMessageToAll(END);
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::clearStepTexts() {
    setShown(leftText_.get(), false);
    clearSpinWin(spinWinText_.get());
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::showResults() {
    if (TRAITS.payout == Payout::BeforeResults) {
        releaseWin();
        finishPayout();
    }
    // Without results, collect pays and clears up in the same call, and no pop-up is created.
    if (TRAITS.payout == Payout::WithoutResults)
        collect();
    else
        StagedRespinFeature::showResults();
    if (TRAITS.resultsOnTop)
        ToTop();
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::collect() {
    // The game's HUD that comes back with the display's removal shows the balance as it is then.
    shared().isLockBalance = false;
    // The display goes first, so the game's HUD is visible again when releaseWin restores its
    // state and updates its balance.
    removeDisplay();
    releaseWin();
    playCollectSound();
    finishPayout();
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::finishPayout() {
    if (!TRAITS.endsAtClose)
        SendMessageToAll(END);
    lockBuyButton(false);
}

template <RespinTraits TRAITS>
void VariantRespinFeature<TRAITS>::removeDisplay() {
    removeResults();
    // The texts belong to clips inside the HUD or the panel, so they are taken down before those.
    takeDown(updater(), totalText_);
    takeDown(updater(), spinWinText_);
    takeDown(leftText_);
    if (hud_)
        SendMessageExclude(SlotHudMessages::VISIBLE, true);
    takeDown(hud_);
    takeDown(frame_);
    removeBackground();
    // Named with the base class on purpose: the override of this class would find the win still
    // there and wait for the results again. The wins are zeroed only after it.
    StagedRespinFeature::removeAnimations();
    _respinWin = _spinWin = 0;
}

// The template's methods are defined in this source file, so each alias in the header needs its
// line here or it will not link. Two games with equal traits would share one class, which may be
// instantiated only once.
template class VariantRespinFeature<VORMANDA_TRAITS>;
template class VariantRespinFeature<TOBBRICK_TRAITS>;
template class VariantRespinFeature<YARVESSA_TRAITS>;
template class VariantRespinFeature<HAVELUND_TRAITS>;
template class VariantRespinFeature<SCULVANE_TRAITS>;

} // namespace solvenna::engine
