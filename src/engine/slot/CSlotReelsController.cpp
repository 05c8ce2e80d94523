/*
 * Runs a spin from start to rest. startSpin sets the movers going, onSpinReply gives them the
 * server's wheel and stops the first reel, and a reel that begins to slow brings on the stop of
 * the next, after its delay or its fire. Orders go to the movers as updater messages, and their
 * reports come back through handleMoverReport, until stoppedCount_ reaches the number of reels and
 * onLastReelStopped closes the spin. Turbo may replace the chain with one joint stop. In a
 * cascading game onCascadeReport gathers the reports of a fall instead, and endCascade picks what
 * follows the last one.
 */
#include "engine/slot/CSlotReelsController.h"

#include "engine/basecore/CAniFPSController.h"
#include "engine/basecore/CDelay.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/complexani/CParamsAniContainer.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/controller/CSlotSoundsController.h"
#include "engine/slot/controller/SlotFires.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/ArrayUtils.h"
#include "engine/slot/utils/Generator.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/win/winanimation/CWinAnimation.h"
#include "platform/core/Log.h"
#include "platform/core/Loop.h"

namespace solvenna::engine {

namespace {

using Mover = SlotMoverMessages;

// The blur clips come half a second into the spin; onLastReelStopped cancels them if the reels
// rest sooner.
constexpr Seconds WHEEL_START_DELAY = 500ms;

// The ids go on from WHEELS_FPS because the delays and the blur's frame rate controller are
// addressed by id through the same updater.
enum DelayId { SLOT_FIRE_DELAY = CSlotReelsController::WHEELS_FPS + 1, NEXT_REEL_DELAY };

} // namespace

CSlotReelsController::CSlotReelsController(CSlots& view) : view_(view) {}

// Defined here, where SlotFires, which the header only declares, is a complete type.
CSlotReelsController::~CSlotReelsController() = default;

// The view gets the updater before SET_VAL goes through it, so the reels have the server's wheel
// before the first spin.
void CSlotReelsController::init() {
    addChild(view_);
    view_->init(updater());
    fires_ = make<SlotFires>(*this, *view_);
    updater().SendUpdaterMessage(Mover::SET_VAL, std::vector(serverInterface().GetWheel()));
    setInputEnabled(false);
}

void CSlotReelsController::dispose() {
    // Without an earlier init there are no fires. They go before the view, which they were made
    // with.
    if (fires_) {
        fires_->clear();
        fires_->scope().close();
    }
    view_->dispose();
    CModule::dispose();
}

// The first three messages are questions, answered by the return value itself. The rest go from
// handler to handler until one claims them, which gives 1, or 0 if none does. The order matters:
// relayToMovers has to come before handleSymbolEdit, since both know HIDE_ALONE_SYMBOL and
// SHOW_SYMBOLS, and in a cascading game these belong to the movers instead of the view.
int CSlotReelsController::ProcessMessage(const Envelope& msg) {
    if (msg.is(IS_TURBO))
        return turbo_;
    if (msg.is(IS_JOINT_REELS_STOP))
        return jointStop_;
    if (msg.is(Mover::IS_STILL_RUNNING_MOVERS))
        return updater().SendUpdaterMessage(Mover::IS_STILL_RUNNING_MOVER);
    return handleSpin(msg) || handleMoverReport(msg) || handleMode(msg) || handleQuery(msg) || relayToMovers(msg) ||
           handleSymbolEdit(msg) || handleViewCommand(msg);
}

bool CSlotReelsController::handleSpin(const Envelope& msg) {
    if (const auto* reels = msg.as(MessagesVO::START_SLOTS)) {
        startSpin(*reels);
    } else if (msg.is(MessagesVO::GOT_SPIN)) {
        onSpinReply();
    } else if (msg.is(STOP)) {
        onStopPressed();
    } else if (const TurboVO* turbo = msg.as(MessagesVO::TURBO)) {
        // A speed-up value counts as turbo even when `on` is false. The movers get the whole
        // message, as they need the speed too.
        setTurbo(turbo->on || turbo->speedUp.has_value());
        updater().SendUpdaterMessage(msg);
    } else if (msg.is(MessagesVO::END_EXTRA_SLOTS)) {
        onLastReelStopped(true);
    } else if (const auto* showAllFirst = msg.as(RUN_ANIMATION)) {
        runSecondWinPass(showAllFirst->value_or(false));
    } else if (msg.is(CWinAnimation::END_ANIMATION)) {
        // Other games claim the message as well, but do nothing on it.
        if (params().isCascading())
            continueCascade();
    } else {
        return false;
    }
    return true;
}

bool CSlotReelsController::handleMoverReport(const Envelope& msg) {
    if (const int* slowing = msg.as(Mover::GOING_TO_STOP)) {
        SendMessageExclude(MessagesVO::REEL_ABOUT_TO_STOP, *slowing);
        onReelGoingToStop(*slowing);
    } else if (const int* resting = msg.as(Mover::STOPPED)) {
        SendMessageExclude(MessagesVO::REEL_STOPPED, *resting);
        // While SHIFT_POSITIONS moves reels of a finished spin, their stops are announced but not
        // counted, so they cannot complete a spin again. The flag holds until the next reply.
        if (!nudging_)
            onReelStopped(*resting, true);
    } else if (msg.isAnyOf(Mover::START_STOPPING, Mover::CHANGE_MOVER_TYPE)) {
        SendMessageExclude(msg);
    } else if (const int* starting = msg.as(Mover::START_MOVE_REEL)) {
        view_->hideStopSymbolsByReel(*starting);
    } else if (const int* settling = msg.as(HIDE_WHEELS)) {
        // With slow back moving the blur gives way to the real symbols while the reel still
        // settles; otherwise it stays until the reel slows or stops.
        if (params().ShowSlowBackMoving) {
            view_->hideWheel(*settling);
            updater().SendUpdaterMessage(Mover::SET_VISIBLE, *settling);
        }
    } else if (const bool* ended = msg.as(Mover::STOPPED_RECURSION)) {
        onCascadeReport(*ended);
    } else {
        return false;
    }
    return true;
}

bool CSlotReelsController::handleMode(const Envelope& msg) {
    if (msg.is(DESTROY)) {
        RemoveSelf();
    } else if (const std::string* bonusId = msg.as(MessagesVO::START_FREE_ROTAION)) {
        updater().SendUpdaterMessage(Mover::START_FREE_SPINS, *bonusId);
        const BonusGameVO* bonus = Generator::generateBonusGame();
        // No pending bonus leaves the stop animations on.
        skipStopAnimations_ = bonus && bonus->IsSkipStopAni;
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        updater().SendUpdaterMessage(Mover::END_FREE_SPINS);
        skipStopAnimations_ = false;
    } else if (const int* reel = msg.as(MessagesVO::REVERSE_SLOT)) {
        updater().SendUpdaterMessage(Mover::REVERSE, *reel);
    } else if (msg.is(MessagesVO::SLOT_NORMAL_MOVE)) {
        updater().SendUpdaterMessage(Mover::SET_REVERSE_NORMAL);
    } else {
        return false;
    }
    return true;
}

// These messages carry a pointer to the sender's own query, and the answer is written into it, so
// the sender can read it as soon as the send returns.
bool CSlotReelsController::handleQuery(const Envelope& msg) {
    if (SymbolQuery* const* symbol = msg.as(GET_SYMBOL))
        (*symbol)->found = &view_->getSymbol((*symbol)->reel, (*symbol)->row);
    else if (PositionQuery* const* item = msg.as(GET_ITEM_POSITION))
        (*item)->found = view_->getItemPosition((*item)->reel, (*item)->row);
    else if (ReelPosQuery* const* reel = msg.as(GET_REEL_POS))
        (*reel)->Pos = view_->getReelPos((*reel)->Id);
    else if (ReelCells* const* cells = msg.as(FILL_ITEMS))
        fillItems(**cells);
    else
        return false;
    return true;
}

bool CSlotReelsController::relayToMovers(const Envelope& msg) {
    // The last two messages are relayed in cascading games only; elsewhere they fall through to
    // handleSymbolEdit.
    const bool isForMovers =
        msg.isAnyOf(Mover::STOP_ID, Mover::CHANGE_REEL_SYMBOLS, Mover::ADD_WINDOW, Mover::IGNORE_SYMBOLS,
                    Mover::SHIFT_POSITIONS, Mover::FORCE_CHANGE_MOVER_TYPE, Mover::NEED_TO_CHANGE_MOVER_TYPE,
                    Mover::UPDATE_MULTIPLE_COUNT, ADD_SKIP_SYMBOLS, SET_MANUAL_REELS_STOP,
                    RespinFeatureMessages::PREPARE, RespinFeatureMessages::END) ||
        (msg.isAnyOf(HIDE_ALONE_SYMBOL, SHOW_SYMBOLS) && params().isCascading());
    if (!isForMovers)
        return false;
    // From here on handleMoverReport leaves stops uncounted.
    if (msg.is(Mover::SHIFT_POSITIONS))
        nudging_ = true;
    if (const Mover::IgnoredRows* ignored = msg.as(Mover::IGNORE_SYMBOLS);
        ignored && !ignored->reel && ignored->rows.empty())
        // The wording is the one that log readers search for.
        logLine("[INFO] igrore symbols of all reels are setted to null;");
    updater().SendUpdaterMessage(msg);
    return true;
}

bool CSlotReelsController::handleSymbolEdit(const Envelope& msg) {
    if (const SymbolChange* change = msg.as(CHANGE_SYMBOL))
        changeSymbol(*change);
    else if (const HiddenCell* cell = msg.as(HIDE_ALONE_SYMBOL))
        view_->hideAloneSymbol(cell->reel, cell->k);
    else if (msg.is(SHOW_SYMBOLS))
        view_->showSymbolAfterHiding();
    else if (msg.is(SHOW_ALL_SYMBOLS))
        view_->showAllSymbols();
    else if (msg.is(SET_FREE_ROTATION_SYMBOLS))
        view_->SetSymbols();
    else if (msg.is(GRAY_SCALE_SYMBOLS))
        view_->grayScaleSymbols();
    else if (const auto* except = msg.as(GRAY_SCALE_SYMBOL_EXCEPT_SYMBOLS))
        view_->grayScaleSymbolsExceptSymbols(*except);
    else if (const int* toGray = msg.as(GRAY_SCALE_SYMBOL_BY_ID))
        view_->grayScaleSymbolById(*toGray);
    else if (const int* toRestore = msg.as(REMOVE_FILTERS_BY_ID))
        view_->removeFiltersById(*toRestore);
    else if (msg.isAnyOf(REMOVE_FILTERS, CWinAnimation::DESTROY))
        view_->removeFilters();
    else
        return false;
    return true;
}

bool CSlotReelsController::handleViewCommand(const Envelope& msg) {
    if (msg.is(HIDE_SLOTS)) {
        view_->hideSlotsMessageHandler();
    } else if (msg.is(SHOW_SLOTS)) {
        view_->showSlotsMessageHandler();
    } else if (msg.isAnyOf(HIDE_ALL_CSLOTS, SHOW_ALL_CSLOTS)) {
        view_->setVisible(msg.is(SHOW_ALL_CSLOTS));
    } else if (const auto* overlays = msg.as(SET_R)) {
        // A message without a list shows the overlays of an empty one.
        view_->showOverlays(overlays->value_or(std::vector<int>{}));
    } else if (CModule* const* module = msg.as(SET_BEHIND)) {
        Behind(**module);
    } else if (msg.isAnyOf(REMOVE_STOP_SYMBOLS, MessagesVO::SHOW_WIN_LINES)) {
        // SHOW_WIN_LINES is claimed either way, but clears the stop symbols only where the game
        // asks for it.
        if (msg.is(REMOVE_STOP_SYMBOLS) || params().isWinAnisRemoveStopAnis)
            view_->hideAllStopSymbols();
    } else {
        return false;
    }
    return true;
}

// Changes the cell in the view and in the movers, so that both hold the same symbol. With 3 rows,
// index 7 is reel 2, row 1, as 2 * 3 + 1 = 7.
void CSlotReelsController::changeSymbol(const SymbolChange& change) {
    const auto [reel, row] = CSlots::reelAndRow(change.index);
    const Mover::CellSymbol cell{reel, row, change.symbol};
    view_->ChangeSymbol(cell.reel, cell.row, cell.symbol);
    updater().SendUpdaterMessage(Mover::CHANGE_SYMBOL_IN_POSITION, cell);
}

// Makes room for one entry per reel, then lets the movers write straight into `cells`, which is
// filled when the send returns.
void CSlotReelsController::fillItems(ReelCells& cells) {
    cells.resize(CSlots::Width());
    updater().SendUpdaterMessage(Mover::FILL_ITEMS, &cells);
}

// No list means that every reel moves; an empty list means that none does.
bool CSlotReelsController::moves(int reel) const {
    return !movingReels_ || ArrayUtils::contains(*movingReels_, reel);
}

const CReelMotion& CSlotReelsController::motion() const {
    return shared().IsFreeRotating ? game().ReelsMotion.FreeSpin : game().ReelsMotion.Base;
}

/// A reel that is not there would never report its stop, and one listed twice would be counted twice.
std::optional<std::vector<int>> CSlotReelsController::knownReels(const std::optional<std::vector<int>>& reels) {
    // Nothing has to stay nothing here, because an empty list would hold all reels.
    if (!reels)
        return {};
    // With 5 reels, {1, 1, 7} becomes {1}: the second 1 is a duplicate and 7 is out of range. The
    // sizes 1 and 3 then differ, which brings the warning.
    std::vector<int> known;
    for (const int reel : *reels)
        if (reel >= 0 && reel < CSlots::Width() && !ArrayUtils::contains(known, reel))
            known.push_back(reel);
    if (known.size() != reels->size())
        logLine("[WARNING] The spin names reels that the game does not have, or names one twice");
    return known;
}

void CSlotReelsController::startSpin(const std::optional<std::vector<int>>& reels) {
    // Until the reply decides, a turbo spin answers IS_JOINT_REELS_STOP with yes.
    jointStop_ = turbo_;
    stopPressed_ = false;
    awaitsReply_ = true;
    shared().IsBonusStarted = false;
    shared().IsRotating = true;
    view_->removeFilters();
    // A delay left over from a spin that was stopped by hand must not stop a reel of this one.
    updater().SendUpdaterMessage(CDelay::REMOVE_ID, SLOT_FIRE_DELAY);
    updater().SendUpdaterMessage(CDelay::REMOVE_ID, NEXT_REEL_DELAY);

    movingReels_ = knownReels(reels);
    // Held reels count as stopped from the start. With 5 reels of which {1, 3} move, the count
    // begins at 5 - 2 = 3, and two reports bring it to 5.
    stoppedCount_ = movingReels_ ? CSlots::Width() - countOf(*movingReels_) : 0;
    if (movingReels_) {
        for (const int reel : *movingReels_)
            updater().SendUpdaterMessage(Mover::START_MOVE_ID, {reel, motion().Normal});
    } else {
        updater().SendUpdaterMessage(Mover::START_MOVE, motion().Normal);
    }

    // Sized like view_->Wheels, which lets showWheels index both alike. onReelGoingToStop clears a
    // reel's entry.
    wheelsDue_.assign(view_->Wheels.size(), true);
    if (!view_->Wheels.empty())
        wheelStart_.replace(callLater(this, WHEEL_START_DELAY, [this] { showWheels(); }));
    if (std::exchange(view_->isHidedSymbols, false))
        view_->showSymbolAfterHiding();
    view_->allowAutoSpinStopSound();
    fires_->clear();
}

void CSlotReelsController::showWheels() {
    updater().SendUpdaterMessage(CAniFPSController::PLAY_ID, WHEELS_FPS);
    // Hides the symbols of all reels first; the loop then gives them back to the reels that get no
    // blur clip.
    updater().SendUpdaterMessage(Mover::SET_INVISIBLE);
    for (int reel = 0; reel < countOf(view_->Wheels); ++reel) {
        // Nothing would take the blur off a reel that is held, or that a quick reply has already slowed.
        if (moves(reel) && wheelsDue_[reel])
            view_->Wheels[reel]->setVisible(true);
        else
            updater().SendUpdaterMessage(Mover::SET_VISIBLE, reel);
    }
}

// The order counts: the fire table and the symbols must be in place before any stop is sent, as
// tryFire reads the table and the movers stop on the values of SET_VAL.
void CSlotReelsController::onSpinReply() {
    CSlotGameServerInterface& server = serverInterface();
    const std::vector<int> wheel = server.GetWheel();
    awaitsReply_ = false;
    nudging_ = false;
    fires_->table = FireTable(game(), wheel, shared().IsFreeRotating);
    updater().SendUpdaterMessage(Mover::SET_WILD_SCATTER, {server.GetExtraWild(), server.GetExtraScatter()});
    updater().SendUpdaterMessage(Mover::SET_VAL, wheel);

    // An empty list holds all reels, as when each of them is kept in a respin.
    if (movingReels_ && movingReels_->empty()) {
        // No reel will report a stop.
        if (shared().IsRotating)
            onLastReelStopped(true);
    } else if (turbo_ && (stopPressed_ || !fires_->table.promisesFire())) {
        stopAllReels();
    } else {
        // A promised fire needs the reels to stop one by one, even in turbo. Stopping the first
        // moving reel starts the chain that onReelGoingToStop carries on.
        jointStop_ = false;
        stopReel(0);
    }
}

void CSlotReelsController::onStopPressed() {
    // Until the reply has come there is nothing but the last spin's symbols to stop on.
    if (awaitsReply_)
        return;
    stopPressed_ = true;
    updater().SendUpdaterMessage(params().useHardStop ? Mover::NEED_STOP_ID : Mover::STOP_ID);
    // Goes to the movers alone, so turbo_ keeps the player's setting, and onLastReelStopped takes
    // the extra speed back when that setting is off.
    updater().SendUpdaterMessage(MessagesVO::TURBO, {true, true});
}

void CSlotReelsController::setTurbo(bool on) {
    shared().isTurbo = turbo_ = on;
    // Turbo switched on after the reply stops the remaining reels together. Before the reply there
    // is nothing to stop on, and onSpinReply will see turbo_ itself.
    if (on && !jointStop_ && !awaitsReply_)
        stopAllReels();
}

void CSlotReelsController::stopAllReels() {
    // Keeps tryFire from lighting a fire on reels that are already slowing.
    jointStop_ = true;
    updater().SendUpdaterMessage(Mover::STOP_ID);
}

void CSlotReelsController::stopReel(int reel) {
    // Held reels are passed over, or the chain would wait for one that never slows. If {1, 3}
    // move, stopReel(0) stops reel 1, and stopReel(2) then stops reel 3.
    while (reel < CSlots::Width() && !moves(reel))
        ++reel;
    updater().SendUpdaterMessage(Mover::STOP_ID, reel);
}

void CSlotReelsController::stopReelAfterItsDelay(int reel) {
    const auto& delays = game().WheelsDt;
    // A reel without an entry in WheelsDt, or with a delay of 0 or less, stops at once. The id
    // lets startSpin remove a delay still pending.
    if (hasIndex(delays, reel) && delays[reel].dt > 0)
        updater().add<CDelay>(NEXT_REEL_DELAY, Seconds(delays[reel].dt), [this, reel] { stopReel(reel); });
    else
        stopReel(reel);
}

void CSlotReelsController::onReelGoingToStop(int reel) {
    if (!shared().IsRotating)
        return;
    // If the blur has not started yet, showWheels will now leave this reel's symbols visible.
    if (hasIndex(wheelsDue_, reel))
        wheelsDue_[reel] = false;
    view_->hideWheel(reel);
    const int next = reel + 1;
    // On a fire, the delay set in tryFire stops the next reel, so it must not be stopped here as
    // well. After the last reel none is left to stop; tryFire refuses that index.
    if (tryFire(next) || next == CSlots::Width())
        updater().SendUpdaterMessage(Mover::START_SLOT_FIRE, next);
    else
        stopReelAfterItsDelay(next);
}

// Says whether fire burns on the reel, in which case its stop is left to the fire's delay. Any
// module can veto the fire with a nonzero answer.
bool CSlotReelsController::tryFire(int reel) {
    const bool vetoed = SendMessageExclude(MessagesVO::CAN_SHOW_ANIMATION_ON_REEL, reel) != 0;
    // After a joint stop the reel is slowing already, and may be at rest before its neighbour.
    if (vetoed || stopPressed_ || jointStop_ || !moves(reel) || reel >= CSlots::Width())
        return false;
    const FireRuleVO* rule = fires_->table.ruleFor(reel);
    if (!rule)
        return false;
    // Already burning: the delay is running, and a second one must not be added.
    if (fires_->burnsOn(reel))
        return true;
    if (!fires_->light(reel, *rule))
        return false;
    // Keeps the reel turning at the fire's motion while the delay runs. When it ends, the reel to
    // stop is read from the newest fire, and if all fires are out by then, nothing is stopped.
    updater().SendUpdaterMessage(Mover::CONTINUE_MOVE_ID, {reel, motion().Fire});
    updater().add<CDelay>(SLOT_FIRE_DELAY, Seconds(rule->ReelFireDt), [this] {
        if (!view_->ReelFires.empty())
            stopReel(view_->ReelFires.back().reelId);
    });
    return true;
}

void CSlotReelsController::onReelStopped(int reel, bool endOfSpin) {
    fires_->putOut(reel);
    ++stoppedCount_;
    if (params().isPlayingStopAnimationPerWheel && !skipStopAnimations_)
        view_->checkSingleReelStop(reel);
    // The fire is out and the stop counted in any case, but a reel that comes to rest outside a
    // spin must not end one.
    if (!shared().IsRotating)
        return;
    view_->hideWheel(reel);
    // onCascadeReport calls this once on behalf of all reels, so a cascading game does not wait
    // for the count.
    if (stoppedCount_ == CSlots::Width() || params().isCascading())
        onLastReelStopped(endOfSpin);
}

void CSlotReelsController::onLastReelStopped(bool endOfSpin) {
    stoppedCount_ = 0;
    // A spin shorter than WHEEL_START_DELAY would otherwise show its blur on resting reels.
    wheelStart_.cancel();
    // Games that play the stop animation per wheel have played it in onReelStopped already.
    if (!params().isPlayingStopAnimationPerWheel && !skipStopAnimations_)
        view_->checkAllReelsStop();
    updater().SendUpdaterMessage(CAniFPSController::STOP_ID, WHEELS_FPS);
    fires_->stopSound();
    SendMessageExclude(MessagesVO::LAST_REEL_STOPED, endOfSpin);
    if (!turbo_)
        updater().SendUpdaterMessage(MessagesVO::TURBO, {false});
}

void CSlotReelsController::onCascadeReport(bool ended) {
    // A fall is over when every reel has reported: with 5 reels, four reports return here and the
    // fifth goes on. While LastSpin exists, reports are not even counted, as the left side decides
    // first.
    if (serverInterface().LastSpin.exists() || ++cascadeReports_ < CSlots::Width())
        return;
    cascadeReports_ = 0;
    // Must be set before onReelStopped, which ends early unless the reels are rotating.
    shared().IsRotating = !ended;
    if (ended)
        endCascade();
    else
        onReelStopped(CSlots::Width() - 1, false);
}

// Takes the win animation and the lines away before the movers are told to go on.
void CSlotReelsController::continueCascade() {
    SendMessageExclude(CWinAnimation::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
    updater().SendUpdaterMessage(Mover::END_ANIMATION);
}

// Ends the last fall in one of three ways: bonus symbols show their wins, a spin with no win
// positions ends like an ordinary one, and other wins end the slots and then call for the bonus.
// Bonus positions during free rotation, or after a bonus has started, take one of the latter two.
void CSlotReelsController::endCascade() {
    CSlotGameServerInterface& server = serverInterface();
    if (CSlotSoundsController::processBigWins(server.GetJackpotWin() > 0))
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);

    if (!server.GetBonusPosition().empty() && !shared().IsFreeRotationActive && !shared().IsBonusStarted) {
        view_->Positions.clear();
        fillItems(view_->Positions);
        if (!view_->isHideWinAnim)
            showWins(false, this);
        // Bonus symbols without a bonus to start: no bonus will end this spin, so it ends here.
        if (!Generator::generateBonusGame())
            SendMessageExclude(MessagesVO::END_SLOTS);
    } else if (server.GetWinPosition().empty()) {
        // onCascadeReport has just cleared this, and without it onReelStopped would return before
        // onLastReelStopped.
        shared().IsRotating = true;
        onReelStopped(CSlots::Width() - 1, true);
    } else {
        SendMessageExclude(MessagesVO::END_SLOTS);
        SendMessageExclude(BonusGameHolderMessages::START);
    }
}

void CSlotReelsController::runSecondWinPass(bool showAllFirst) {
    // Must come first, because showWins builds its animation from these positions.
    fillItems(view_->Positions);
    if (CSlotSoundsController::processBigWins(serverInterface().GetJackpotWin() > 0))
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_REGULAR_SPIN);
    // Only the answer 1 silences the sound.
    if (SendMessageExclude(FeatureQuestions::SILENCES_WIN_SOUND) != 1)
        CSlotSoundsController::checkWinTypeSound();
    showWins(showAllFirst, nullptr);
    serverInterface().ResetPseudo();
    setStateAnimations(CParamsAniContainer::PRE_WIN);
}

// Replaces the display still showing, so wins never overlap. winDisplay_ is weak and empty once a
// display has gone; the local reference holds the new one until it is added. Callers fill
// view_->Positions beforehand.
void CSlotReelsController::showWins(bool showAllFirst, Container* parent) {
    if (winDisplay_)
        winDisplay_->RemoveSelf();
    const auto display = make<CWinAnimation>(view_->Positions, showAllFirst);
    winDisplay_ = display;
    Add(display, parent);
}

} // namespace solvenna::engine
