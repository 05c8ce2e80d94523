/*
 * Runs the slot's HUD as a state machine: clicks, spins and messages from the game or the lobby go
 * to one current state object, which decides what they mean. Messages pass through three handlers
 * in turn until one takes them. What happens to the state after a bonus, a purchase or a special
 * win is decided here, from the pending bonus, the free spin flag and the balance. The handlers
 * use the state without a test, so init() must have entered the first one before messages or
 * clicks arrive.
 */
#include "engine/slot/controller/SlotHudController.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/complexani/CParamsAniContainer.h"
#include "engine/core/components/CIdleSoundStarter.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/shared/ConstantsVO.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/controller/SlotStatsController.h"
#include "engine/slot/controller/hud/Stake.h"
#include "engine/slot/controller/hud/states/AutoSpinHudState.h"
#include "engine/slot/controller/hud/states/DisabledHudState.h"
#include "engine/slot/controller/hud/states/FreeSpinHudState.h"
#include "engine/slot/controller/hud/states/PopupPrespinHudState.h"
#include "engine/slot/controller/hud/states/RegularSpinHudState.h"
#include "engine/slot/messages/BonusMessages.h"
#include "engine/slot/messages/CExtraFreeRotationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/messages/SlotPartsMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/utils/Generator.h"
#include "engine/slot/vo/GameVO.h"
#include "platform/core/Strings.h"

namespace solvenna::engine {

namespace {

using enum SlotHudView::ButtonId;
using Type = BonusGameTypes;

/// Leaves time for the module that starts bonuses, which is added after the HUD.
constexpr Seconds UNFINISHED_BONUS_DELAY = 1s;

Ref<AbstractHudState> makeState(std::string_view name, SlotHudController& hud) {
    if (name == SlotHudMessages::STATE_REGULAR_SPIN)
        return make<RegularSpinHudState>(hud);
    if (name == SlotHudMessages::STATE_AUTOSPIN)
        return make<AutoSpinHudState>(hud);
    if (name == SlotHudMessages::STATE_FREESPIN)
        return make<FreeSpinHudState>(hud);
    if (name == SlotHudMessages::STATE_POPUP_PRESPIN)
        return make<PopupPrespinHudState>(hud);
    if (name == SlotHudMessages::STATE_DISABLED)
        return make<DisabledHudState>(hud);
    // An unknown name is an error in the caller, and throwing keeps a null from becoming the
    // current state.
    throw Error(concat("The HUD has no state named \"", name, "\""));
}

} // namespace

// True if nothing is left to play once the reels stand: there is no bonus, the bonus is to be
// skipped, or there is no win and the game has no animation for bonus symbols. A pending bonus
// with a win of 30 gives false, whatever that game setting says.
bool SlotHudController::spinEndsWithReels(const GameParams& params) {
    const BonusGameVO* bonus = Generator::generateBonusGame();
    return !bonus || bonus->IsSkipAll || (slotServer().GetWin() == 0 && params.doNotHaveBonusSymbolAnimation);
}

SlotHudController::SlotHudController(SlotHudView& view) : view_(view) {}

void SlotHudController::init() {
    setPointerEnabled(false);
    addChild(view_);
    // Made before the first state is entered, because statsController() hands it out without a
    // test for null.
    stats_ = Add<SlotStatsController>(*view_);
    view_->initButtons(updater(), [this](int id, bool on) { clickHandler(id, on); });
    if (shared().isMobile())
        layOutForPhone();
    enterStartState();
    updater().add<CIdleSoundStarter>();
    if (!game().StateAnis.empty())
        shared().ParamsAni = make<CParamsAniContainer>(updater(), game().StateAnis, view_->hud());
    spinAnimation_ = view_->hud().find<Clip>(SPIN_ANIM_NAME);
    // Not every HUD has this clip. Where it exists, it waits on its first frame and takes no
    // input.
    if (spinAnimation_) {
        spinAnimation_->gotoAndStop(1);
        spinAnimation_->setInputEnabled(false);
    }
}

void SlotHudController::dispose() {
    // There is no state if the module goes before init() has entered one.
    if (state_)
        state_->leave();
    view_->dispose();
    CModule::dispose();
}

void SlotHudController::layOutForPhone() {
    view_->enableHoldForAutoSpin([this] { SendMessageExclude(ON_SPIN_HOLD); });
    // The reels are fitted above the HUD, and fitting them scales the HUD too.
    view_->resize();
    SendMessageExclude(MessagesVO::SCALE_FOR_MOBILE);
    view_->resize();
}

void SlotHudController::enterStartState() {
    buttons().disableAll();
    std::string_view start = STATE_REGULAR_SPIN;
    // A cascading game starts disabled whatever bonus is pending, and no bonus is started from
    // here. In other games an unfinished bonus that is not played on the reels is resumed, behind
    // the free spin prompt if it waits for one.
    if (params().isCascading()) {
        start = STATE_DISABLED;
    } else if (Checker::isBonusGame() && !Checker::isPlayedOnTheReels()) {
        start = Checker::waitsForTheFreeSpinPrompt() ? STATE_POPUP_PRESPIN : STATE_DISABLED;
        delayedCall(this, UNFINISHED_BONUS_DELAY, [this] { SendMessageExclude(SlotControllerMessages::START_BONUS); });
    }
    changeTo(start);
    // Comes after the change of state, so that the turbo switch ends up disabled whatever entering
    // the state did to the buttons.
    if (start == STATE_DISABLED)
        buttons().disable({TOGGLE_TURBO});
}

void SlotHudController::transitTo(std::string_view name) {
    // Asking for the current state does nothing: it is neither left nor entered again.
    if (name == stateName())
        return;
    // Made before the old state is left, so an unknown name throws while the old state is still in
    // place.
    const auto next = makeState(name, *this);
    if (state_)
        state_->leave();
    // Set before onEnter(), so that stateName() already gives the new name there. The local
    // reference keeps the object alive even if onEnter() moves on to another state.
    state_ = next;
    next->onEnter();
}

std::string_view SlotHudController::stateName() const {
    // Empty before the first state, which matches no state's name, so the first transition always
    // goes through.
    return state_ ? state_->toString() : std::string_view();
}

SlotStatsController& SlotHudController::statsController() const {
    return *stats_;
}

void SlotHudController::clickHandler(int id, bool on) {
    if (swallowsClick(id))
        return;
    state_->onClickHandler(id, on);
    if (id == BUTTON_GAME_OPTIONS)
        LobbyDataSender::from(this, &LobbyDataSender::sendOpenGameOptions);
}

/// While the auto-spin switch shows, the only thing that the buttons can do is close it.
bool SlotHudController::swallowsClick(int id) {
    // Only phones have this switch. The stop button gets through during auto-spin, so that the
    // series can still be ended.
    if (!shared().isMobile() || !shared().IsAutoSpinToggle || (id == BUTTON_STOP && stateName() == STATE_AUTOSPIN))
        return false;
    // The flag is set when the switch appears. The first spin click after that only clears it, as
    // it belongs to the press that opened the switch; the second one closes the switch. Other
    // buttons are swallowed without effect.
    if (id == BUTTON_SPIN && !std::exchange(isClickToOpenToggle_, false))
        SendMessageExclude(SpinHoldMessages::HIDE_AUTO_SPIN_TOGGLE);
    return true;
}

int SlotHudController::ProcessMessage(const Envelope& msg) {
    // The state hears of the new stake first; the message then still goes through the handlers
    // below.
    if (msg.is(MessagesVO::CHANGE_TEXT))
        state_->onStakeChanged();
    // The first handler that takes the message ends the search; the result is 1 if one did, else
    // 0.
    return takeOwnMessage(msg) || takePlayMessage(msg) || takeLobbyMessage(msg);
}

// HIDE_HUD hides the HUD on phones only and leaves its visibility as it was elsewhere. A click
// sent as a message goes straight to the state, past swallowsClick().
bool SlotHudController::takeOwnMessage(const Envelope& msg) {
    if (const auto* name = msg.as(TRANSIT_TO))
        transitTo(*name);
    else if (msg.is(RESTORE_STATE))
        restoreState();
    else if (const bool* visible = msg.as(VISIBLE))
        view_->setVisible(*visible);
    else if (msg.is(HIDE_HUD))
        view_->setVisible(view_->visible() && !shared().isMobile());
    else if (CModule* const* module = msg.as(SET_BEHIND))
        Behind(**module);
    else if (const int* id = msg.as(ON_CLICK_HANDLER))
        state_->onClickHandler(*id, false);
    else
        return false;
    return true;
}

bool SlotHudController::takePlayMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::START_SLOTS)) {
        state_->startSpin();
    } else if (msg.is(MessagesVO::END_SLOTS)) {
        // With a bonus still to be played, the spin is not over for the state when the reels stop.
        spinEndsWithReels(params()) ? state_->onSpinEnd() : state_->onBonusLanded();
    } else if (msg.is(BonusGameHolderMessages::START)) {
        // A bonus other than a respin ends the spin for the state; anything else starts another
        // one.
        Checker::isBonusGame() && !Checker::hasRespin() ? state_->onSpinEnd() : state_->startSpin();
    } else if (msg.is(SlotReelsMessages::REELS_CLICKED)) {
        state_->reelClick();
    } else if (msg.is(MessagesVO::END_FREE_ROTATION)) {
        // The HUD stays disabled from the last free spin until the DESTROY message below makes it
        // visible and regular again.
        changeTo(STATE_DISABLED);
    } else if (msg.is(CExtraFreeRotationMessages::DESTROY)) {
        view_->setVisible(true);
        changeTo(STATE_REGULAR_SPIN);
    } else if (msg.is(MessagesVO::END_BONUS)) {
        changeTo(STATE_REGULAR_SPIN);
    } else if (const auto* how = msg.as(CExtraFreeRotationMessages::INITIATED)) {
        onFreeSpinsInitiated(*how);
    } else if (msg.is(SpinHoldMessages::AUTO_SPIN_TOGGLE_SHOWN)) {
        isClickToOpenToggle_ = true;
    } else {
        return false;
    }
    return true;
}

bool SlotHudController::takeLobbyMessage(const Envelope& msg) {
    if (msg.is(MessagesVO::FROM_CLIENT_JACKPOT_COLLECT)) {
        restoreState();
    } else if (msg.is(MessagesVO::FROM_CLIENT_LOCK_SPACE)) {
        setLocked(true);
    } else if (const auto* window = msg.as(MessagesVO::FROM_CLIENT_UNLOCK_SPACE)) {
        // Handled before the lock is lifted, so that unlock() reaches the state chosen there.
        if (*window == ConstantsVO::SPECIAL_WIN)
            afterSpecialWin();
        setLocked(false);
    } else if (const bool* ranOut = msg.as(MessagesVO::FROM_CLIENT_UNLOCK_SPACE_COINS)) {
        if (*ranOut)
            changeTo(STATE_REGULAR_SPIN);
    } else if (msg.is(MessagesVO::FROM_CLIENT_BALANCE_UPDATE)) {
        // The engine has put the balance into the session.
        continuePlay();
    } else if (msg.is(MessagesVO::FROM_CLIENT_CONTINUE_PLAY)) {
        continuePlay();
    } else if (msg.is(MessagesVO::FROM_CLIENT_REELS_CLICKED)) {
        if (shared().isMobile())
            SendMessageToAll(SlotReelsMessages::REELS_CLICKED);
    } else if (const auto* options = msg.as(MessagesVO::FROM_CLIENT_UPDATE_GAME_PARAMS)) {
        applyOptions(*options);
    } else if (msg.is(MessagesVO::FROM_CLIENT_PAYTABLE_TOGGLE)) {
        state_->onClickHandler(BUTTON_PAYTABLE, false);
    } else {
        return false;
    }
    return true;
}

void SlotHudController::onFreeSpinsInitiated(std::string_view how) {
    if (!shared().isMobile())
        return;
    // The HUD stays hidden only if both hold: the game asks for it, and the free spins are being
    // restored. In other cases it is shown, with the background and table removed.
    const bool hidden = params().hideHudOnRestore && how == CExtraFreeRotationMessages::STATE_RESTORE;
    if (!hidden)
        SendMessageExclude(CExtraFreeRotationMessages::REMOVE_BG_AND_TABLE);
    view_->setVisible(!hidden);
}

void SlotHudController::restoreState() {
    const BonusGameVO* bonus = Generator::generateBonusGame();
    if (!bonus) {
        // Free spins without a pending bonus go back to their prompt and do not start by
        // themselves.
        changeTo(shared().IsFreeRotating ? STATE_POPUP_PRESPIN : STATE_REGULAR_SPIN);
        return;
    }
    // Turbo carries over only into bonuses made of spins; auto-spins are switched off for every
    // bonus.
    if (!bonus->isAnyOf({Type::FREESPIN, Type::ALT_FREESPINS, Type::RESPIN, Type::RESPIN_FIXED}))
        switchTurboOff();
    buttons().switchOff({TOGGLE_AUTOSPINS});
    // The remaining bonuses go to the bonus host with the HUD disabled. That includes
    // ALT_FREESPINS, and also a respin that comes up during free spins.
    if (bonus->Type == Type::FREESPIN) {
        changeTo(STATE_POPUP_PRESPIN);
    } else if (bonus->isAnyOf({Type::RESPIN, Type::RESPIN_FIXED}) && !shared().IsFreeRotating) {
        // A respin has no scene for the bonus host: the regular state plays it.
        changeTo(STATE_REGULAR_SPIN);
    } else {
        SendMessageExclude(SlotControllerMessages::START_BONUS);
        changeTo(STATE_DISABLED);
    }
}

void SlotHudController::continuePlay() {
    // Free spins are paid for: a balance below the bet, the lobby's after a purchase say, leaves their bet and state as
    // they are, and is shown. A spin that turns goes on at its own end.
    if (shared().IsFreeRotating) {
        stats_->updateTxt();
        if (!shared().IsRotating)
            state_->startSpin();
        return;
    }
    Stake::lowerToBalance();
    // Refreshed after the stake may have been lowered, so the texts show the one that will be
    // played.
    stats_->updateTxt();
    state_->onStakeChanged();
    // A balance equal to the bet is enough. If even the lowered stake costs more, the HUD returns
    // to the regular state without a spin.
    if (serverInterface().GetBalance() >= serverInterface().GetFullBet())
        state_->startSpin();
    else
        changeTo(STATE_REGULAR_SPIN);
}

void SlotHudController::setLocked(bool locked) {
    locked_ = locked;
    // The children are blocked as well as the state, which is told separately so that it can hold
    // back what it does by itself.
    setChildrenPointerEnabled(!locked);
    locked ? state_->lock() : state_->unlock();
}

void SlotHudController::afterSpecialWin() {
    SendMessageExclude(CCollectFeaturePopupHandlerMessages::UPDATE_AND_CHECK_PAUSE);
    // The regular state returns only if no bonus is pending and the question gets 0 for an answer.
    // Turbo and auto-spins are switched off in either case.
    if (!Checker::isBonusGame() && SendMessageExclude(CCollectFeaturePopupHandlerMessages::IS_COLLECTED) == 0)
        changeTo(STATE_REGULAR_SPIN);
    switchTurboOff();
    buttons().switchOff({TOGGLE_AUTOSPINS});
}

void SlotHudController::switchTurboOff() {
    // The message tells the other modules; the button has to be set separately to match.
    SendMessageExclude(MessagesVO::TURBO, {false});
    buttons().switchOff({TOGGLE_TURBO});
}

void SlotHudController::applyOptions(const GameOptionsVO& options) {
    serverInterface().SetAutoStart(options.autoSpins);
    // The total asked for need not be one the game offers, so the nearest is taken. The table, the
    // texts and the state are updated after this, because they have to show the stake that was
    // really chosen.
    Stake::chooseNearestTotal(options.totalBet);
    SendMessageExclude(CTablePageMessages::UPDATE_TABLE_WIN);
    stats_->updateTxt();
    state_->onStakeChanged();
}

} // namespace solvenna::engine
