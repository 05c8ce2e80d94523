/*
 * Keeps a clock for each bet, moves it by the minutes the server sends and runs free spins of its
 * own. `init` reads the saved clocks; after that, the end of each spin goes through
 * `timeWorkflow`, which stores the time and may start the run. `_actionOfFeature` tells later
 * messages that the run is the clock's, and `_isActiveFreeSpins` makes spin starts count down.
 * `followFreeSpins` ends the run, turns the symbols back and resets the clock. Other free spins
 * only freeze the face, and other bonuses hide it.
 */
#include "engine/games/features/clock/ClockFeature.h"

#include "engine/Tweens.h"
#include "engine/basecore/CModuleManager.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/components/ErrorsHandler.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/loader/ResourcesManager.h"
#include "engine/games/blocks/OptionalArt.h"
#include "engine/games/blocks/RunStart.h"
#include "engine/games/features/clock/ClockFeatureBar.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/freerotation/CFreeRotationResults.h"
#include "engine/slot/freerotation/RunArt.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/messages/SlotHudMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Generator.h"
#include "engine/slot/view/CSlots.h"
#include "engine/slot/view_controller/CHeader.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/OwnedCallback.h"
#include "platform/core/Strings.h"
#include "platform/display/Placement.h"

#include <algorithm>
#include <cmath>

namespace solvenna::engine {

namespace {

using FreeSpins = CExtraFreeRotationMessages;

/// Without the total of its free spins, and without its pop-up, the clock plays on. The four parts that it cannot do
/// without have an error text of their own.
constexpr std::string_view OPTIONAL_ART[] = {"mcSpinsWin", "ClockFeaturePopup"};
constexpr OptionalArt ART{OPTIONAL_ART};

enum Symbol { RABBIT = 4, MOUSE = 5, RABBIT_WILD = 15, MOUSE_WILD = 16 };
/// Animations. Their ids may also stand on the reels, for the symbol that they start from.
enum Animation { RABBIT_ACTIVATE = 13, RABBIT_DEACTIVATE = 15, MOUSE_ACTIVATE = 17, MOUSE_DEACTIVATE = 19 };

struct Transformation {
    Symbol from;
    Animation animation;
    Symbol to;
};

// Read from the top, and the first matching row is used. A 4 or a 13 on the reels plays animation
// 13 and becomes 15; a 15 plays animation 15 and becomes 4 again. The number 15 is both a symbol
// and an animation, but both stand in one row, so the choice is clear.
constexpr Transformation TRANSFORMATIONS[] = {
    {RABBIT, RABBIT_ACTIVATE, RABBIT_WILD},
    {RABBIT_WILD, RABBIT_DEACTIVATE, RABBIT},
    {MOUSE, MOUSE_ACTIVATE, MOUSE_WILD},
    {MOUSE_WILD, MOUSE_DEACTIVATE, MOUSE},
};

constexpr std::string_view CLOCK_BONUS_ID = "5";
constexpr std::string_view SYMBOL_ANIMATION_NAME_PREFIX = "SlotItemAniSpecial";
constexpr std::string_view MINUTES_PLUS_PREFIX = "minutes_plus_";
constexpr std::string_view MINUTES_MINUS_PREFIX = "minutes_minus_";
constexpr int FULL_MINUTES = 60;
/// Far beyond any clock face, and small enough to calculate with.
constexpr int MINUTES_LIMIT = 100'000;
constexpr int READY_FRAME = 2;
constexpr int SHOW_POPUP_FRAME = 2;
constexpr Seconds FACE_RUN_TIME = 1s;
constexpr Seconds POPUP_READING_TIME = 3s;
constexpr Seconds CHANGE_VISIBILITY_TIME = 0.8s;

std::string labelOf(int minutes) {
    // The sign goes into the prefix and the number stays positive: 5 gives "minutes_plus_5", -5
    // gives "minutes_minus_5", and 0 counts as plus.
    return concat(minutes >= 0 ? MINUTES_PLUS_PREFIX : MINUTES_MINUS_PREFIX, std::abs(minutes));
}

int countOf(const Value& number) {
    // The limit keeps later sums inside an int: `setTime` multiplies by 100, which makes
    // 10,000,000 at most. It also keeps `abs` away from the lowest int, which has no positive
    // counterpart.
    return std::clamp(number.integer(), -MINUTES_LIMIT, MINUTES_LIMIT);
}

long currentBetKey() {
    // Bets are keyed in hundredths. Rounding matters, as 0.29 * 100 comes out just below 29 in
    // floating point and would be cut to 28.
    return std::lround(slotServer().GetFullBet() * 100);
}

bool isClockBonus() {
    return slotServer().GetBonusId() == CLOCK_BONUS_ID;
}

bool isRestoredClockBonus() {
    return slotServer().LastSpin["bonus"].exists() && isClockBonus();
}

bool isRegularBonusGame() {
    const BonusGameVO* bonus = Generator::generateBonusGame();
    // No bonus at all gives false, and so do the two types listed, during which the clock stays in
    // view.
    return bonus && !bonus->isAnyOf({BonusGameTypes::CLICK_ME, BonusGameTypes::FREESPIN});
}

void playSound(std::string_view name) {
    sounds().PlayInGroup(CSoundsList::GROUP_FEATURE, name);
}

} // namespace

void ClockFeature::init() {
    setInputEnabled(false);
    takeArt();
    // At the start of the game the feature data is a list with one record per bet; after a spin it
    // is a single object, which `timeWorkflow` reads.
    for (const Value& record : serverInterface().GetFeatureData().items())
        _clockStates[record["bet"].integer()] = countOf(record["minutes"]);
    // Zero minutes takes the reset way, which also puts `ready_` back on its first frame and
    // permits the header to hide.
    if (_clockStates[currentBetKey()] != 0)
        restoreClockState();
    else
        resetFeature();
    if (shared().isMobile())
        LobbyDataSender::from(this, &LobbyDataSender::sendShowFeatureBtn, true);
}

void ClockFeature::takeArt() {
    clock_ = asset(CLOCK_FEATURE_ANIM_CLASS_NAME);
    face_ = requiredPart("clockFacePlus");
    freezing_ = requiredPart("clockFreezing");
    iceBlast_ = requiredPart("iceBlast");
    ready_ = requiredPart("clockReady");
    // The frames after the full hour lead back to it.
    if (const int full = face_->frameOf(labelOf(FULL_MINUTES)); full != 0 && full != face_->totalFrames())
        face_->setFrameAction(face_->totalFrames(), this, [this, full] { face_->gotoAndStop(full); });

    spinsWin_ = ART.find<Clip>(*clock_, "mcSpinsWin");
    if (spinsWin_) {
        // The total may be missing as a whole, but once its clip is there, its text field is
        // required.
        const Ref<BitmapTextField> field = BitmapTextField::initBitmapText(*spinsWin_, "TxtWin");
        if (!field)
            throw Error(ErrorsHandler::error().clockFeatureComponentIsMissing());
        winText_ = make<SimpleWinText>(field, IWinText::SHORT_TYPE);
        updater().add(winText_);
        winText_->setBaseText();
        spinsWin_->setVisible(false);
    }
    if (shared().isMobile())
        _clockFeatureBar = ClockFeatureBar::find(*clock_, *this);
    addChild(clock_);
}

Clip& ClockFeature::requiredPart(std::string_view name) const {
    Clip* part = clock_->find<Clip>(name);
    // Stops `init` with the clock's own error, so the methods below can use the four parts without
    // checking them.
    if (!part)
        throw Error(ErrorsHandler::error().clockFeatureComponentIsMissing());
    part->gotoAndStop(1);
    return *part;
}

int ClockFeature::ProcessMessage(const Envelope& msg) {
    // Answered ahead of the check for art, because it needs only the server's bonus id; the result
    // is the reply itself, 1 or 0.
    if (msg.is(IS_BONUS_SPINS))
        return isClockBonus();
    // `ready_` is the last required part that `takeArt` fetches, so while it is null the clock
    // cannot be driven yet.
    if (!ready_)
        return 0;

    if (msg.is(MessagesVO::END_SLOTS)) {
        timeWorkflow();
        followFreeSpins();
    } else if (msg.is(MessagesVO::START_SLOTS)) {
        onSpinStart();
    } else if (msg.is(MessagesVO::START_FREE_ROTAION)) {
        onFreeSpinsAnnounced();
    } else if (msg.is(FreeSpins::INITIATED)) {
        if (isRestoredClockBonus())
            showTotalWin(FreeSpins::state().TotalWin);
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        iceBlastActivate();
    } else if (msg.is(CTablePageMessages::UPDATE_TABLE_WIN)) {
        // The bet may be another one now, so the clock stored for the current bet is shown.
        restoreClockState();
    } else if (msg.is(MessagesVO::START_BONUS)) {
        if (isRegularBonusGame())
            setClockShown(false);
    } else if (msg.is(MessagesVO::END_BONUS)) {
        setClockShown(true);
    } else if (msg.isAnyOf(MessagesVO::PAYTABLE_OPEN, MessagesVO::PAYTABLE_CLOSE)) {
        // The clips laid over the reels are hidden while the paytable is open and come back when
        // it closes.
        _replaceItems.setVisible(msg.is(MessagesVO::PAYTABLE_CLOSE));
    } else {
        return 0;
    }
    return 1;
}

// The time

void ClockFeature::setTime(int minutes) {
    _clockStates[currentBetKey()] = _currentTime = minutes;
    // Whole percent, rounded toward zero: 45 minutes give 75, and 50 give 83.
    setBar(minutes * 100 / FULL_MINUTES);
}

void ClockFeature::restoreClockState() {
    setTime(_clockStates[currentBetKey()]);
    // A face still running would move on from the label set below. If the face has no label for
    // the time, it stays where it is.
    killTweensOf(face_);
    if (face_->hasLabel(labelOf(_currentTime)))
        face_->gotoAndStop(labelOf(_currentTime));
}

void ClockFeature::resetFeature() {
    ready_->gotoAndStop(1);
    _clockStates[currentBetKey()] = 0;
    restoreClockState();
    SendMessageExclude(CHeader::PERMIT_HIDING, true);
}

void ClockFeature::timeWorkflow() {
    const Value spin = serverInterface().GetFeatureData();
    // Until a spin has spoken of the clock, the data is still the list of the game's start.
    if (shared().IsFreeRotating || !spin.isObject())
        return;
    const int minutes = countOf(spin["minutes"]);
    // Compared before `setTime` overwrites `_currentTime`, or a change could never be seen.
    if (shared().isMobile() && minutes != _currentTime)
        SendMessageExclude(FeaturePanelMessages::SHOW_ACTION);
    setTime(minutes);

    const int action = spin["action"].integer();
    // The time is stored whatever the action; only these two make the face run to it here, while a
    // start of free spins does so in its own sequence.
    if (action == ADD_HOUR || action == SUBTRACT_HOUR) {
        runFace();
    } else if (action == START_FREE_SPINS) {
        // Set before the start, because `onFreeSpinsAnnounced` and `updatePopup` read it to
        // recognise the clock's own run.
        _actionOfFeature = START_FREE_SPINS;
        startFreeSpins();
    }
}

void ClockFeature::runFace() {
    playSound(CSoundsList::CLOCK_TIME_CHARGED);
    // Runs to the label of the time already stored, so `setTime` has to come first.
    tween(this, face_, FACE_RUN_TIME).frame(labelOf(_currentTime));
}

void ClockFeature::setBar(int percent) {
    if (_clockFeatureBar)
        _clockFeatureBar->setPercent(percent);
}

// The clock's own free spins

void ClockFeature::startFreeSpins() {
    // A run under way is not started again, which would put its counter back to the full number.
    if (_isActiveFreeSpins)
        return;
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    SendMessageExclude(SlotControllerMessages::START_BONUS);
    // The bonus may have closed the game. What follows writes the session's feature data, lays clips on the reels and
    // plays sounds, which closing would not undo: so it is the clock's own step.
    carryOn(this, [this] {
        runFace();
        startDingAmination(FREE_SPINS_COUNT);
        changeToFeatureSymbols();
        playSound(CSoundsList::CLOCK_FEATURE_STOP);
        showTotalWin(0);
    });
}

void ClockFeature::onFreeSpinsAnnounced() {
    // The restored bonus is tested first, as it has to tell a run under way from one not yet
    // begun. Next comes a run started by this clock. Gift spins and those of another bonus belong
    // to neither and only freeze the face.
    if (isRestoredClockBonus()) {
        takeOverFreeSpinView();
        restoreFreeSpins();
    } else if (_actionOfFeature == START_FREE_SPINS) {
        RunStart::grantFreeSpins(FREE_SPINS_COUNT);
        takeOverFreeSpinView();
    } else if (shared().IsGiftFreeRotatingFromLobby || !serverInterface().GetBonusId().empty()) {
        checkForFreezing();
    }
}

void ClockFeature::takeOverFreeSpinView() {
    FreeSpins::state().showBackground = !shared().isMobile();
    SendMessageExclude(CHeader::PERMIT_HIDING, false);
}

void ClockFeature::restoreFreeSpins() {
    // A resumed run takes its remaining spins from the saved record and goes straight to the state
    // before a spin, without granting spins, changing symbols or showing the pop-up. One that had
    // not begun is set up from the start.
    if (RunStart::isResumed()) {
        SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_POPUP_PRESPIN);
        startDingAmination(countOf(RunStart::restoreRecord()["counter"]));
        return;
    }
    RunStart::grantFreeSpins(FREE_SPINS_COUNT);
    changeToFeatureSymbols();
    showTotalWin(0);
    startDingAmination(FREE_SPINS_COUNT);
}

void ClockFeature::startDingAmination(int count) {
    _isActiveFreeSpins = true;
    ready_->gotoAndStop(READY_FRAME);
    setFreeSpinsCounter(count);
    // Or the end of a later spin would find the clock full once more.
    serverInterface().SetFeatureData(Value::object({{"action", 0}, {"minutes", 0}}));
}

void ClockFeature::setFreeSpinsCounter(int count) {
    spinsLeft_ = std::max(count, 0);
    showText(ready_.get(), "freespinsCount", concat(spinsLeft_));
    // The bar now shows spins instead of minutes: full with all of them left, and 0 with none.
    setBar(spinsLeft_ * 100 / FREE_SPINS_COUNT);
}

void ClockFeature::showTotalWin(double total) {
    setShown(spinsWin_.get(), true);
    setWin(winText_.get(), total);
}

void ClockFeature::onSpinStart() {
    // The spin is taken off as it starts, so the counter shows what is left after it.
    if (_isActiveFreeSpins)
        setFreeSpinsCounter(spinsLeft_ - 1);
    // Ends whatever the pop-up still waits for, so that a late callback cannot change the HUD
    // during the spin.
    popupWait_.cancel();
    takeDown(popup_);
    // Symbols hidden under the replacement clips are shown again once the clips are gone.
    if (!_replaceItems.empty()) {
        _replaceItems.clear();
        SendMessageExclude(SlotReelsMessages::SHOW_ALL_SYMBOLS);
    }
}

void ClockFeature::followFreeSpins() {
    const FreeSpinState& run = FreeSpins::state();
    // A full count means that no spin of the run has been taken off yet, so there is neither a
    // total to update nor an end to handle.
    if (!_isActiveFreeSpins || run.FreeSpinNumber >= FREE_SPINS_COUNT)
        return;
    showTotalWin(run.TotalWin);
    if (run.FreeSpinNumber > 0)
        return;
    setShown(spinsWin_.get(), false);
    // Cleared before the symbols change: `changeToFeatureSymbols` ends in `updatePopup`, which
    // would otherwise take this for a start and show the opening pop-up in place of the results.
    _actionOfFeature = NO_ACTION;
    _isActiveFreeSpins = false;
    changeToFeatureSymbols();
    resetFeature();
}

void ClockFeature::changeToFeatureSymbols() {
    // Win animations and lines of the last spin are removed first, since the symbols they refer to
    // are about to change.
    SendMessageExclude(CWinAnimationMessages::DESTROY);
    SendMessageExclude(CLinesMessages::HIDE_LINES);
    _replaceItems.clear();
    const std::vector<int> wheel = serverInterface().GetWheel();
    for (int cell = 0; cell < std::ssize(wheel); ++cell) {
        const auto rule = std::ranges::find_if(TRANSFORMATIONS, [symbol = wheel[cell]](const Transformation& each) {
            return symbol == each.from || symbol == each.animation;
        });
        if (rule == std::end(TRANSFORMATIONS))
            continue;
        Clip* clip = findSpareAsset(concat(SYMBOL_ANIMATION_NAME_PREFIX, static_cast<int>(rule->animation)));
        // Without a spare clip the cell is left as it is, rather than changed and hidden with
        // nothing to cover it.
        if (!clip)
            continue;
        _replaceItems.add(*clip, cell);
        clip->playOnce();
        // The symbol is changed and then hidden under its clip, so the new one is there when the
        // symbols are shown again.
        SendMessageExclude(SlotReelsMessages::CHANGE_SYMBOL, {cell, rule->to});
        // The flat cell number becomes a column from 0 and a row from 1. With a height of 3, cell
        // 7 is column 2, row 2.
        SendMessageExclude(SlotReelsMessages::HIDE_ALONE_SYMBOL,
                           {cell / CSlots::Height(), cell % CSlots::Height() + 1});
    }
    updatePopup();
}

void ClockFeature::updatePopup() {
    // A restored run shows the pop-up only if it had not begun, and a fresh start always does. In
    // the remaining case the run is over, and the results are added unless some are live already.
    if (isRestoredClockBonus()) {
        if (!RunStart::isResumed())
            showPopup();
    } else if (_actionOfFeature == START_FREE_SPINS) {
        showPopup();
    } else if (SendMessageExclude(CFreeRotationResults::IS_LIVE) == 0) {
        Add<CFreeRotationResults>(Value::object({{"gamewin", 0}, {"summ", serverInterface().GetFreeSpinsTotalWin()}}));
    }
}

void ClockFeature::showPopup() {
    SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_DISABLED);
    playSound(CSoundsList::CLOCK_FEATURE_START);
    // Shared by the pop-up's run and by the wait that stands in for missing art, so the HUD is
    // released either way.
    const auto onShown = [this] {
        if (shared().isMobile())
            SendMessageExclude(SpinHoldMessages::TO_TOP);
        popupWait_ = delayedCall(this, POPUP_READING_TIME, [this] {
            SendMessageExclude(SlotHudMessages::TRANSIT_TO, SlotHudMessages::STATE_POPUP_PRESPIN);
        });
    };
    if (!popup_)
        popup_ = ART.asset("ClockFeaturePopup");
    if (!popup_) {
        popupWait_ = skipWait("the clock's pop-up", this, onShown);
        return;
    }
    place(this, *ModuleManager(), popup_).setVisible(true);
    // `popupWait_` holds this run first and the reading time of 3 s after it, so one cancel in
    // `onSpinStart` stops whichever is pending.
    popupWait_ = popup_->playFromTo(SHOW_POPUP_FRAME, popup_->totalFrames(), this, onShown);
}

// While something else plays

void ClockFeature::checkForFreezing() {
    if (game().BonusGames.empty())
        return;
    // Remembers that the face was frozen, so that the blast at the end of free spins plays only
    // after a freeze.
    _regularFreeSpinsIsActive = true;
    freezing_->playOnce();
}

void ClockFeature::iceBlastActivate() {
    if (!std::exchange(_regularFreeSpinsIsActive, false))
        return;
    iceBlast_->playOnce();
    // The freezing run is cancelled before the rewind, or it could carry on from the first frame.
    freezing_->cancelRun();
    freezing_->gotoAndStop(1);
}

void ClockFeature::setClockShown(bool shown) {
    // The face switches at once, while the clock as a whole fades over 0.8 s.
    face_->setVisible(shown);
    tween(this, clock_, CHANGE_VISIBILITY_TIME).alpha(shown ? 1 : 0);
}

} // namespace solvenna::engine
