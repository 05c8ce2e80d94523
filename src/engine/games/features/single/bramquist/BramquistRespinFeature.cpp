/*
 * Drives a series of respins from the slot's messages. A reply with a feature id makes the series
 * run, each stopping reel adds its new stickies, and the end of the spin leads through goOn() to
 * the stickies' win animation, the win display and then the next request. Such a request's reply
 * goes through the same path, until one without a feature id sets `cleanUpPending_` and
 * cleanUpFeature() gives the slot back to normal play or to the free spins. Steps wait for
 * animations by returning early, and each animation's end calls back in to try again. A restored
 * series enters by restoreRespins() instead of by a spin.
 */
#include "engine/games/features/single/bramquist/BramquistRespinFeature.h"

#include "engine/Tweens.h"
#include "engine/basecore/MovieClipPlayer.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/blocks/RespinsRestorePopup.h"
#include "engine/games/blocks/RunStart.h"
#include "engine/games/blocks/SymbolReveal.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/messages/SlotSoundsMessages.h"
#include "engine/slot/slotmover/sequence_mover/SlotSequenceMover.h"
#include "engine/slot/utils/FeatureSoundsLoader.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/win/simple/AnimationController.h"
#include "platform/core/Log.h"
#include "platform/display/Placement.h"

#include <algorithm>

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;
using Pause = CCollectFeaturePopupHandlerMessages;
using Sticky = StickyWildSymbol;

constexpr std::string_view RESPINS_FRAME = "RespinsFrame";
// Without the frame the series runs as usual.
constexpr std::string_view OPTIONAL_ART[] = {RESPINS_FRAME};
constexpr OptionalArt ART{OPTIONAL_ART};
constexpr const char* SOUND_STOP = "soundBramquistStop";
constexpr const char* SOUND_WIN = "soundBramquistWin";
constexpr const char* SOUND_RESPINS_BG = "soundRespinsBg";
constexpr const char* SOUND_RESPINS_ON_FREESPINS_BG = "soundRespinsOnFreespinsBg";

/// In the place of a restore pop-up that the game lacks. Any free spins have been restored by then.
constexpr Seconds UNASKED_RESTORE_DELAY = 2s;

} // namespace

BramquistRespinFeature::BramquistRespinFeature(const FeatureContext& context)
    : reelsView_(context.reelsView),
      positions_(context.reelsView.symbolsPositions()),
      stickyLayer_(placeNew<Container>(this, *context.layer)),
      background_(this, context.reelsView) {}

void BramquistRespinFeature::init() {
    FeaturePopupHandler::init();
    // The layer only displays stickies, so it must not take input.
    stickyLayer_->setInputEnabled(false);
    stickyEvents_->on(Sticky::EVENT_INTRO_END, this, [this] { onIntroEnd(); });
    stickyEvents_->on(Sticky::EVENT_WIN_ANIMATION_END, this, [this] { onWinAnimationEnd(); });
    stickyEvents_->on(Sticky::EVENT_OUTRO_END, this, [this] { onOutroEnd(); });
    if (!shared().isWeb())
        loadSounds();
    SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {});
    // The saved base wheel has to be in place before restoreRespins(), which picks the cells to
    // stick from the session's wheel.
    showBaseReels();
    if (isFeatureOn())
        restoreRespins(State::Restore);
}

void BramquistRespinFeature::dispose() {
    // The stickies' clips go back to the spare art, stopped, for whoever takes them next.
    for (const Ref<Sticky>& sticky : std::exchange(pool_, {}))
        sticky->dispose();
    FeaturePopupHandler::dispose();
}

void BramquistRespinFeature::loadSounds() {
    FeatureSoundsLoader::load(this, {SOUND_STOP, SOUND_WIN, SOUND_RESPINS_BG, SOUND_RESPINS_ON_FREESPINS_BG});
}

// Messages.

int BramquistRespinFeature::ProcessMessage(const Envelope& msg) {
    // The step counter sees each message first, also those answered as questions below.
    steps_.process(msg);
    if (msg.is(MessagesVO::IS_WIN_PAUSED))
        return holdsWinDisplay();
    if (msg.is(Pause::UPDATE_AND_CHECK_PAUSE))
        return holdsSpinEnd() ? Pause::HOLD_FOR_ANIMATION : 0;
    // For the three questions that follow, a non-zero answer means wait.
    if (msg.is(AnimationController::NEED_ADD_DELAY_AFTER_ALL_LINES_ANIMATION_STEP))
        return isRunning();
    // A free spin that began before the series had handed its step number back would repeat that step.
    if (msg.is(CFreeSpinsInFreeSpinsFeatureMessages::START_SPIN_IF_READY))
        return isRunning() || cleanUpPending_ || freeSpinsWait_;
    return handleSpin(msg) || handleMode(msg);
}

bool BramquistRespinFeature::handleSpin(const Envelope& msg) {
    if (msg.is(MessagesVO::START_SLOTS)) {
        winAnimationShown_ = false;
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        onSpinReply();
    } else if (const int* reel = msg.as(MessagesVO::REEL_STOPPED)) {
        // The spin whose reply ended the series still has reels to land, and a symbol 3 on them
        // sticks too. That is why a pending clean-up counts here as well as a running series.
        if (isRunning() || cleanUpPending_)
            stickSymbols(*reel);
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        onSpinEnd();
    } else if (msg.is(SymbolReveal::ENDED)) {
        goOn();
    } else if (msg.is(MessagesVO::CREATING_ANIMATION)) {
        onWinDisplayStart();
    } else if (msg.is(BonusGameHolderMessages::START)) {
        onWinDisplayEnd();
    } else {
        return false;
    }
    return true;
}

bool BramquistRespinFeature::handleMode(const Envelope& msg) {
    if (msg.is(RESTORE_RESPINS))
        restoreRespins(State::RestoreAfterFreespins);
    else if (msg.is(SlotSoundsMessages::START_SOUNDS_ON_LOAD))
        loadSounds();
    else if (msg.is(MessagesVO::START_FREE_ROTAION))
        prepareRestoredFreeSpins();
    else if (msg.is(FreeSpins::INITIATED) && isRunning())
        // The HUD now offers the next free spin, which must not come before the respins.
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    else
        return msg.is(MessagesVO::END_FREE_ROTATION);
    return true;
}

bool BramquistRespinFeature::isFeatureOn() {
    // Id 4 is not among these: those free spins play to their end first, and the respins start
    // with RESTORE_RESPINS.
    const int id = currentBonusId();
    return id == RESPINS_FEATURE_ON_REGULAR_SPINS_ID || id == RESPINS_FEATURE_ON_REGULAR_SPINS_AFTER_FREESPIBS_ID ||
           id == RESPINS_FEATURE_ON_FREE_SPINS_BEFORE_RESPINS_ID || isOnInsideFreeSpins();
}

bool BramquistRespinFeature::isOnInsideFreeSpins() {
    // The restore record is asked as well, for a game loaded in the middle of free spins. The
    // current id counts only as 7, the restored one as 7 or 8.
    const int restored = RunStart::restoreRecord()["data"]["bonus"]["hash"].integer();
    return currentBonusId() == RESPINS_FEATURE_ON_FREE_SPINS_ID || restored == RESPINS_FEATURE_ON_FREE_SPINS_ID ||
           restored == RESPINS_FEATURE_ON_FREE_SPINS_BEFORE_RESPINS_ID;
}

bool BramquistRespinFeature::anySticky(bool (Sticky::*test)() const) const {
    // Looks at the whole pool, not just at `held_`, because stickies in their outro have already
    // left `held_`. An empty pool gives false.
    return std::ranges::any_of(pool_, [test](const Ref<Sticky>& sticky) { return (*sticky.*test)(); });
}

bool BramquistRespinFeature::holdsWinDisplay() const {
    // The last condition covers the gap before the stickies' win animation has started: a running
    // step with a win of 50 holds the display until `winAnimationShown_` is set, while a win of 0
    // holds nothing once the stickies are still.
    return anySticky(&Sticky::isShowingIntro) || anySticky(&Sticky::isShowingWinAnimation) ||
           (isRunning() && serverInterface().GetWin() > 0 && !winAnimationShown_);
}

bool BramquistRespinFeature::holdsSpinEnd() const {
    // Holds through the whole series, not only during animations, and then until the last outro is
    // over. onOutroEnd() has to restart the spin's end for that reason.
    return isRunning() || anySticky(&Sticky::isShowingIntro) || anySticky(&Sticky::isShowingWinAnimation) ||
           anySticky(&Sticky::isShowingOutro);
}

// One step of a series.

void BramquistRespinFeature::onSpinReply() {
    if (isFeatureOn()) {
        SendMessageExclude(SlotMoverMessages::NEED_TO_CHANGE_MOVER_TYPE, std::string(SlotSequenceMover::TYPE_RESPIN));
        // This also ends both restore states: the first reply after a restore makes the series an
        // ordinary running one.
        state_ = State::FeatureActive;
        shared().isFeatureActive = true;
        steps_.follow();
        // A step that pays nothing gets no win display.
        if (serverInterface().GetWin() == 0)
            serverInterface().SetBonusPosition({});
    } else if (isRunning()) {
        // The series counts as over from here, but its stickies, frame and mover stay until
        // cleanUpFeature(), since the reels of this last spin have yet to land.
        state_ = State::None;
        cleanUpPending_ = true;
        shared().isFeatureActive = false;
    }
}

void BramquistRespinFeature::stickSymbols(int reel) {
    const std::vector<int>& wheel = serverInterface().GetWheel();
    const auto heldBefore = held_.size();
    // Cells are numbered down each reel in turn. With 3 rows, reel 2 covers cells 6, 7 and 8. A
    // cell that is already held is skipped, so a sticky is never placed twice.
    for (int cell = reel * CSlots::Height(); cell < (reel + 1) * CSlots::Height(); ++cell) {
        if (!hasIndex(wheel, cell) || wheel[cell] != RESPIN_SYMBOL_ID || held_.contains(cell))
            continue;
        if (Sticky* sticky = takeSticky()) {
            sticky->show(at(positions_, cell, "the cells"));
            held_.emplace(cell, *sticky);
        }
    }
    // One sound per reel, however many symbols stuck on it, and none if nothing new did.
    if (held_.size() > heldBefore)
        sounds_.play(CSoundsList::GROUP_FEATURE, SOUND_STOP);
}

Sticky* BramquistRespinFeature::takeSticky() {
    // Reuses an idle sticky first, then a spare clip, and asks for new art last. Null means that
    // the cell stays unheld and the series goes on without a sticky there.
    for (const Ref<Sticky>& sticky : pool_)
        if (!sticky->isActive())
            return sticky.get();
    Clip* clip = findSpareAsset(Sticky::CLIP_NAME);
    if (!clip)
        clip = findNewAsset(Sticky::CLIP_NAME);
    if (!clip) {
        logLine("[ERROR] The game has no art for a sticky symbol");
        return nullptr;
    }
    return pool_.emplace_back(make<Sticky>(*clip, *stickyLayer_, *stickyEvents_)).get();
}

void BramquistRespinFeature::onSpinEnd() {
    if (isRunning()) {
        // The slot is taken over at the first step, or at the step that the free spins had reached
        // when the series began within them. Later steps find mover, HUD and frame as they were
        // left.
        if (steps_.step() == BonusSteps::FIRST_STEP || steps_.step() == FreeSpins::state().RequestStep)
            takeOverSlot(!shared().IsFreeRotating);
        // Must come before goOn(), which may request the next respin at once; its movers need to
        // know by then which cells to leave out.
        tellMoversHeldCells();
    }
    goOn();
}

void BramquistRespinFeature::takeOverSlot(bool withBackground) {
    SendMessageExclude(SlotMoverMessages::FORCE_CHANGE_MOVER_TYPE, std::string(SlotSequenceMover::TYPE_RESPIN));
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    if (withBackground)
        background_.fadeIn(DELAY_TO_SHOW_HIDE_BACKGROUND);
    addFrame();
}

void BramquistRespinFeature::addFrame() {
    // Called again on each takeover, so an existing frame is kept. Index 0 puts it beneath the
    // stickies of the same layer.
    if (frame_)
        return;
    frame_ = ART.asset(RESPINS_FRAME);
    if (!frame_)
        return;
    placeAt(this, *stickyLayer_, frame_, 0).gotoAndPlay(1);
    MovieClipPlayer::onLastFrame(this, frame_, {});
}

void BramquistRespinFeature::tellMoversHeldCells() {
    // Collects one row mask per reel. With 3 rows, held cells 3 and 5 give reel 1 the mask true,
    // false, true. Reels without a sticky get no message.
    std::map<int, std::vector<bool>> rowsByReel;
    for (const auto& [cell, sticky] : held_) {
        std::vector<bool>& rows = rowsByReel[cell / CSlots::Height()];
        rows.resize(CSlots::Height());
        rows[cell % CSlots::Height()] = true;
    }
    for (const auto& [reel, rows] : rowsByReel)
        SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {reel, rows});
}

void BramquistRespinFeature::onIntroEnd() {
    // Before the step goes on, which may be to end the series and its music.
    const bool needsMusic =
        state_ == State::RestoreAfterFreespins || !sounds_.isChannelsPresentInThisGroup(CSoundsList::GROUP_FEATURE_BG);
    if (needsMusic && !shared().IsFreeRotating) {
        sounds_.stopGroups({CSoundsList::GROUP_FEATURE_BG, CSoundsList::GROUP_MAIN_BG});
        sounds_.play(CSoundsList::GROUP_FEATURE_BG, SOUND_RESPINS_BG, true);
    }
    // A series restored on load waits for the player, so the question comes only after the last
    // intro has ended. In the other states goOn() does its own waiting.
    if (state_ != State::Restore)
        goOn();
    else if (!anySticky(&Sticky::isShowingIntro))
        askToContinue();
}

/// Called whenever something that the step may have waited for is over.
void BramquistRespinFeature::goOn() {
    // An early return loses nothing, because the end of the spin or of the intro calls this again.
    // Restore is left out, as that state moves on by askToContinue() alone.
    if (shared().IsRotating || state_ == State::Restore || anySticky(&Sticky::isShowingIntro))
        return;
    if (isRunning()) {
        // While a series runs, the clean-up branch can't be reached. After it, an active symbol
        // reveal delays the clean-up until SymbolReveal::ENDED calls in again.
        tryToShowWinAnimation();
    } else if (cleanUpPending_ && SendMessageExclude(SymbolReveal::IS_ACTIVE) == 0) {
        // A win display that the last stickies kept waiting ends the series as it starts.
        SendMessageExclude(CWinAnimationMessages::START_INIT);
        // If the message did start a display, onWinDisplayStart() has cleaned up already and
        // cleared the flag. Otherwise there is nothing to show and the clean-up is done here.
        if (cleanUpPending_)
            cleanUpFeature(false);
    }
}

void BramquistRespinFeature::tryToShowWinAnimation() {
    // The pause check is meant for the other features, as this one holds for the whole series. If
    // one of them holds, the step stays where it is until goOn() is called again.
    if (winAnimationShown_ || anySticky(&Sticky::isShowingWinAnimation) ||
        SendMessageExclude(Pause::UPDATE_AND_CHECK_PAUSE) != 0)
        return;
    // Without a win there is nothing to animate, so the next respin is requested directly. Right
    // after free spins a win that is still stored doesn't count as a respin's win either.
    if (serverInterface().GetWin() == 0 || state_ == State::RestoreAfterFreespins) {
        sendRespinRequest();
        return;
    }
    for (const auto& [cell, sticky] : held_)
        sticky->showWinAnimation();
    sounds_.play(CSoundsList::GROUP_FEATURE, SOUND_WIN);
    // With no sticky on the reels no animation would report its end, and the step would stall.
    if (held_.empty())
        onWinAnimationEnd();
}

/// After a reveal the default win display runs beside this animation, so the next step may have begun by now.
void BramquistRespinFeature::onWinAnimationEnd() {
    if (!isRunning() || shared().IsRotating || anySticky(&Sticky::isShowingWinAnimation))
        return;
    // Set before the spin's end is resumed, because holdsWinDisplay() would still hold the display
    // otherwise.
    winAnimationShown_ = true;
    SpinEndHold::resumeSpinEnd(*this);
    // A win without lines has no display whose end would ask for the next step.
    if (serverInterface().GetWinPosition().empty() && serverInterface().GetBonusPosition().empty())
        onWinDisplayEnd();
}

void BramquistRespinFeature::onWinDisplayStart() {
    // During the series wins are not collected step by step; cleanUpFeature() lifts this. A
    // display that starts with the clean-up pending belongs to the last step and ends the series.
    if (isRunning() && serverInterface().GetWin() > 0)
        SendMessageExclude(SlotStatsMessages::DO_NOT_COLLECT_WINS, true);
    else if (cleanUpPending_)
        cleanUpFeature(true);
}

void BramquistRespinFeature::onWinDisplayEnd() {
    // The flag is cleared before the free spins resume, since START_SPIN_IF_READY is held for as
    // long as it is set.
    if (std::exchange(freeSpinsWait_, false)) {
        steps_.resumeFreeSpins();
    } else if (isRunning() && !shared().IsRotating) {
        // The old win display is taken away before the request, so that its lines don't stay over
        // the moving reels.
        SendMessageExclude(CWinAnimationMessages::DESTROY);
        SendMessageExclude(CLinesMessages::HIDE_LINES);
        sendRespinRequest();
    }
}

void BramquistRespinFeature::sendRespinRequest() {
    steps_.spin([this](const Value& reply) { responseReceived(reply); });
    if (shared().IsFreeRotating) {
        sounds_.stopGroups({CSoundsList::GROUP_FEATURE});
        sounds_.play(CSoundsList::GROUP_FEATURE, SOUND_RESPINS_ON_FREESPINS_BG);
    }
}

void BramquistRespinFeature::responseReceived(const Value& reply) {
    // Inside free spins the result lies one level deeper, under "data". A reply without "win"
    // keeps the stored amount: 50 stays 50. It is stored before announce(), so that whoever
    // handles the reply reads the new win.
    const Value winner = shared().IsFreeRotating ? reply["data"] : reply;
    serverInterface().SetWin(winner.numberAt("win", serverInterface().GetWin()));
    steps_.announce(reply);
}

// The end of a series.

/// Giving play back may start the next free spin or end the run, so the reels are put in order before it. The outros
/// come after it, since they would keep that spin's reels from starting.
void BramquistRespinFeature::cleanUpFeature(bool winDisplayStarts) {
    // Cleared before any message goes out, so that a call coming back in through goOn() or
    // onWinDisplayStart() doesn't clean up a second time.
    cleanUpPending_ = winAnimationShown_ = false;
    SendMessageExclude(SlotStatsMessages::DO_NOT_COLLECT_WINS, false);
    // Needs `held_` still filled, and has to precede the outros, so that the real symbols are
    // beneath the stickies when those leave.
    putHeldSymbolsOnReels();
    background_.fadeOut(DELAY_TO_SHOW_HIDE_BACKGROUND);
    takeDown(frame_);
    SendMessageExclude(SlotMoverMessages::IGNORE_SYMBOLS, {});
    sounds_.stopGroups({CSoundsList::GROUP_MAIN_BG, CSoundsList::GROUP_FEATURE_BG});

    if (shared().IsFreeRotating) {
        // Inside free spins the mover of that mode comes back, and neither the HUD nor the main
        // music is touched, as the run goes on.
        SendMessageExclude(SlotMoverMessages::FORCE_CHANGE_MOVER_TYPE, std::string(SlotSequenceMover::TYPE_FREE_SPIN));
        // With the reels at rest already, nothing else would keep the next spin from cutting the display off.
        freeSpinsWait_ = winDisplayStarts && !shared().IsRotating;
        if (!freeSpinsWait_)
            steps_.resumeFreeSpins();
    } else {
        steps_.reset();
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_REGULAR_SPIN);
        SendMessageExclude(SlotMoverMessages::FORCE_CHANGE_MOVER_TYPE, std::string(SlotSequenceMover::TYPE_REGULAR));
        sounds_.play(CSoundsList::GROUP_MAIN_BG, CSoundsList::MAIN_AMBIENT_SOUND, true);
        // Auto spin leaves it locked when a bonus interrupts it.
        if (shared().isMobile() && currentBonusId() == 0)
            LobbyDataSender::from(this, &LobbyDataSender::sendDisableBuyBtn, false);
    }
    // `held_` is already empty when the first outro starts, so the cells are free for a new
    // series, while the pool keeps the stickies alive until their outros end.
    for (const auto& [cell, sticky] : std::exchange(held_, {}))
        sticky->showOutro();
}

void BramquistRespinFeature::putHeldSymbolsOnReels() {
    // Changes the view and the stored wheel alike, so that later readers of the wheel find what
    // the reels show. With 3 rows, cell 7 is row 1 of reel 2; its symbol is raised above its
    // neighbours there.
    for (const auto& [cell, sticky] : held_) {
        SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, RESPIN_SYMBOL_ID});
        at(serverInterface().GetWheel(), cell, "the wheel") = RESPIN_SYMBOL_ID;
        const int reel = cell / CSlots::Height();
        reelsView_->reelClip(reel).bringToFront(reelsView_->getSymbol(reel, cell % CSlots::Height()));
    }
}

/// Reels that are moving will report their own end.
void BramquistRespinFeature::onOutroEnd() {
    if (anySticky(&Sticky::isShowingOutro) || !shared().IsFreeRotating || shared().IsRotating)
        return;
    // The outros had held the spin's end, so it is started again here once the last one is over.
    // If nobody answers the call for a win display, END_SLOTS is sent to let the free spins go on.
    if (SendMessageExclude(CWinAnimationMessages::START_INIT) == 0)
        SendMessageExclude(MessagesVO::END_SLOTS);
}

// A series that begins without a spin.

void BramquistRespinFeature::showBaseReels() {
    const Value wheel = RunStart::restoreRecord()["baseWheel"];
    if (!wheel.exists())
        return;
    // A list too short for the reels leaves the session's wheel unchanged, yet the reply is
    // announced all the same.
    takeBaseWheel(wheel);
    SendMessageExclude(MessagesVO::GOT_SPIN);
}

void BramquistRespinFeature::restoreRespins(State state) {
    // Set before anything sticks, because onIntroEnd() decides by it between asking the player and
    // going straight on.
    state_ = state;
    steps_.restore();
    takeOverSlot(!shared().IsFreeRotating && !isOnInsideFreeSpins());
    // No reel will stop here, so each is treated as if it just had. If no intro is running after
    // that, onIntroEnd() is called by hand, as no sticky would do it.
    for (int reel = 0; reel < CSlots::Width(); ++reel)
        stickSymbols(reel);
    tellMoversHeldCells();
    if (!anySticky(&Sticky::isShowingIntro))
        onIntroEnd();
}

void BramquistRespinFeature::askToContinue() {
    // Shared by the pop-up's button and the delayed call. It shows the layer again, which is
    // hidden only while the pop-up is open.
    const Callback resume = [this] {
        stickyLayer_->setVisible(true);
        removePopup();
        sendRespinRequest();
    };
    if (auto* popup = addPopup<RespinsRestorePopup>()) {
        popup->registerButtonHandler(RespinsRestorePopup::BUTTON_CONTINUE, resume);
        stickyLayer_->setVisible(false);
    } else {
        delayedCall(this, UNASKED_RESTORE_DELAY, resume);
    }
}

void BramquistRespinFeature::prepareRestoredFreeSpins() {
    if (!isOnInsideFreeSpins())
        return;
    // The run is already under way, so neither its opening nor its result pop-up may appear. A
    // saved counter of 8 becomes 7; a record without one is left as it is.
    FreeSpins::state().doNotShowResultPopup = FreeSpins::state().doNotShowPopupOnInitialization = true;
    // The server still counts the free spin that the respins belong to.
    if (Value restore = RunStart::restoreRecord(); restore.has("counter"))
        restore.set("counter", restore["counter"].integer() - 1);
}

} // namespace solvenna::engine
