/*
 * Runs ordinary play one spin at a time. A press goes through onClickHandler() to a spin, a change
 * of stake or a table; spin() closes the buttons and either requests a spin or starts a pending
 * respin, and onSpinEnd() readies the buttons again or hands over to the bonus that was won.
 * Between these calls hotkey_, isRespin_ and stakeIsOpen_ carry what the next press or tap may do.
 * Buttons can be usable while the reels turn, so the methods that change the stake or start a spin
 * test IsRotating themselves.
 */
#include "engine/slot/controller/hud/states/RegularSpinHudState.h"

#include "engine/Tweens.h"
#include "engine/core/CCasinoShared.h"
#include "engine/core/CCasinoSounds.h"
#include "engine/core/complexani/CParamsAniContainer.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/shared/MessagesVO.h"
#include "engine/slot/controller/AutoSpinsTableController.h"
#include "engine/slot/controller/BetsTableController.h"
#include "engine/slot/controller/CTablePage.h"
#include "engine/slot/controller/ColorsTableController.h"
#include "engine/slot/controller/SlotStatsController.h"
#include "engine/slot/controller/hud/Stake.h"
#include "engine/slot/messages/CWinAnimationMessages.h"
#include "engine/slot/messages/FeatureMessages.h"
#include "engine/slot/messages/SlotControllerMessages.h"
#include "engine/slot/messages/SlotReelsMessages.h"
#include "engine/slot/server/CSlotGameServerInterface.h"
#include "engine/slot/utils/Checker.h"
#include "engine/slot/utils/Generator.h"
#include "engine/slot/vo/GameVO.h"

namespace solvenna::engine {

namespace {

constexpr double ANIMATIONS_VOLUME = 0.75;
constexpr Frames FADE_TIME{60};

bool hasDefaultWinDisplay() {
    return gameParams().animationType == AnimationTypes::DEFAULT;
}

// Takes the place of a fade still running on the group and starts from the volume reached so far,
// so that turning a fade round midway makes no jump.
void fadeLinearly(int group, double volume) {
    CSoundManager& manager = sounds().GetGroup(group);
    killTweensOf(manager);
    tween(sounds(), manager, FADE_TIME)
        .range(manager.Volume(), volume, [&manager](double value) { manager.setVolume(value); })
        .linear();
}

void playPaytableMusic() {
    sounds().StopGroup(CSoundsList::GROUP_BG);
    // Silenced before the fade begins, since fadeLinearly() starts from the present volume; the
    // music thus rises from 0 to 1.
    sounds().SetGroupVolume(CSoundsList::GROUP_BG, 0);
    fadeLinearly(CSoundsList::GROUP_BG, 1);
    if (!sounds().isChannelsPresentInThisGroup(CSoundsList::GROUP_MAIN_BG))
        sounds().PlayInGroup(CSoundsList::GROUP_BG, CSoundsList::WIN_TABLE, true);
}

} // namespace

void RegularSpinHudState::onEnter() {
    sounds().SetGroupVolume(CSoundsList::GROUP_ANIMATIONS, ANIMATIONS_VOLUME, true);
    listenToSpaceKey();
    send(SelectSymbolsFeatureMessages::SHOW);
    buttons().hide({BUTTON_STOP, BUTTON_AUTOSTOP});
    // With a respin pending the stake stays closed and only the spin button is enabled. If the
    // landing is held or the reels still turn, not even that happens, and onSpinEnd() takes up the
    // respin.
    if (!Checker::hasRespin()) {
        readyButtons();
    } else if (!isSpinHeld() && prepareRespin()) {
        buttons().show({BUTTON_SPIN, BUTTON_AUTOSPIN});
        buttons().enable({BUTTON_SPIN});
    }
}

void RegularSpinHudState::onExit() {
    buttons().disableAll();
    send(CLineButtonsMessages::DISABLE_BUTTONS);
}

void RegularSpinHudState::readyButtons() {
    hotkey_ = BUTTON_SPIN;
    send(SelectSymbolsFeatureMessages::ENABLE);
    buttons().show({BUTTON_SPIN, BUTTON_MAX_LINES, BUTTON_AUTOSPIN});
    buttons().enable({BUTTON_SPIN, BUTTON_AUTOSPIN, BUTTON_BET_LOOPED, BUTTON_LINES_LOOPED, BUTTON_PAYTABLE,
                      BUTTON_COLOR, BUTTON_TOTAL_BET, TOGGLE_TURBO, TOGGLE_AUTOSPINS});
    // An answer of 0 leaves the stake open. Otherwise max lines and the step buttons for bet and
    // lines are not enabled here, and onStakeChanged() passes them over until the buttons are next
    // readied.
    stakeIsOpen_ = send(SlotHudMessages::IS_TOTAL_BET_LOCKED) == 0;
    if (stakeIsOpen_)
        buttons().enable({BUTTON_MAX_LINES});
    send(stakeIsOpen_ ? MessagesVO::ENABLE_LINE_BUTTONS : CLineButtonsMessages::DISABLE_BUTTONS);
    onStakeChanged();
}

void RegularSpinHudState::onStakeChanged() {
    // A change of stake that is reported during a spin must not bring back the step buttons that
    // spin() has disabled.
    if (!stakeIsOpen_)
        return;
    limitBetButtons();
    limitLineButtons();
}

// With 5 bets, index 4 disables the increase and index 0 the decrease. With a single bet both are
// disabled.
void RegularSpinHudState::limitBetButtons() {
    buttons().setEnabled(BUTTON_BET_INC, Stake::betIndex() < Stake::betCount() - 1);
    buttons().setEnabled(BUTTON_BET_DEC, Stake::betIndex() > 0);
}

void RegularSpinHudState::limitLineButtons() {
    buttons().setEnabled(BUTTON_LINES_INC, slotServer().GetLinesCount() < slotServer().GetMaxLines());
    buttons().setEnabled(BUTTON_LINES_DEC, slotServer().GetLinesCount() > 1);
}

void RegularSpinHudState::onClickHandler(int id, bool on) {
    if (isBlocked(id))
        return;
    switch (id) {
    case BUTTON_SPIN: pressSpin(); break;
    case BUTTON_MAX_LINES: pressMaxLines(); break;
    case BUTTON_PAYTABLE: pressPaytable(); break;
    case BUTTON_AUTOSPIN:
        playOrClick(CSoundsList::BUTTON_AUTO_START_TOOGLE);
        toggleTable(id);
        break;
    case TOGGLE_AUTOSPINS:
        // The plain click stands in where the game has no AUTO_SPIN sound.
        if (!sounds().HasSound(CSoundsList::AUTO_SPIN))
            playClick();
        startEndlessAutoSpin();
        break;
    default: pressPlainButton(id, on); playClick();
    }
}

/// The buttons that have no sound of their own.
void RegularSpinHudState::pressPlainButton(int id, bool on) {
    switch (id) {
    case BUTTON_LINES_INC:
    case BUTTON_LINES_DEC:
    case BUTTON_LINES_LOOPED: stepLines(id); break;
    case BUTTON_BET_DEC:
    case BUTTON_BET_INC:
    case BUTTON_BET_LOOPED:
        // The looped button steps without asking. For the other two, an answer other than 0 means
        // that the bet is not to be stepped here.
        if (id == BUTTON_BET_LOOPED || send(SlotHudMessages::TRY_TO_CHANGE_BET, id) == 0)
            stepBet(id);
        break;
    case BUTTON_COLOR:
    case BUTTON_TOTAL_BET: toggleTable(id); break;
    case BUTTON_STOP: stopReels(); break;
    case TOGGLE_TURBO: setTurbo(on); break;
    default: break;
    }
}

void RegularSpinHudState::reelClick() {
    // The hotkey is emptied before the press is handled, not after, because the handler may set
    // the next one: a spin that cannot be paid for readies the buttons and makes spin the hotkey
    // again.
    if (!hud().isSpaceKeyLocked() && hotkey_)
        onClickHandler(*std::exchange(hotkey_, std::nullopt), false);
}

void RegularSpinHudState::pressSpin() {
    sounds().StopGroup(CSoundsList::GROUP_HUD);
    // The turbo sound needs both turbo reels and a game without a SPIN sound; a game that has one
    // plays it in turbo too.
    const bool turboSound = send(SlotReelsMessages::IS_TURBO) == 1 && !sounds().HasSound(CSoundsList::SPIN);
    playOrClick(turboSound ? CSoundsList::SPIN_TURBO : CSoundsList::SPIN);
    spin();
}

void RegularSpinHudState::pressMaxLines() {
    sounds().StopGroup(CSoundsList::GROUP_HUD);
    playOrClick(CSoundsList::SPIN);
    if (shared().IsRotating)
        return;
    // The line count is raised and shown before spin() runs. If the stake then proves too high,
    // the buttons are readied again and the count stays raised.
    slotServer().SetAllLines();
    showLines();
    spin();
}

void RegularSpinHudState::pressPaytable() {
    const bool sounded = play(CSoundsList::PAYTABLE_BUTTON_CLICK);
    if (shared().IsRotating || Checker::isBonusGame() || send(MessagesVO::IS_WIN_PAUSED) == 1)
        return;
    openPaytable();
    // Heard only when the paytable did open and its own sound did not play.
    if (!sounded)
        playClick();
}

void RegularSpinHudState::openPaytable() {
    if (hasDefaultWinDisplay())
        stats().hideWinTxts();
    playPaytableMusic();
    hud().Add<CTablePage>();
    hud().changeTo(SlotHudMessages::STATE_DISABLED);
    send(MessagesVO::PAYTABLE_OPEN);
    // Comes after the change of state, because leaving this state disables all the buttons.
    buttons().enable({BUTTON_PAYTABLE});
}

/// One table at most is open.
void RegularSpinHudState::toggleTable(int id) {
    // The button's own table gets TOGGLE and the other two get HIDE, so a second press on the same
    // button closes its table.
    send(id == BUTTON_COLOR ? ColorsTableController::TOGGLE : ColorsTableController::HIDE);
    send(id == BUTTON_TOTAL_BET ? BetsTableController::TOGGLE : BetsTableController::HIDE);
    send(id == BUTTON_AUTOSPIN ? AutoSpinsTableController::TOGGLE : AutoSpinsTableController::HIDE);
}

void RegularSpinHudState::startEndlessAutoSpin() {
    if (Stake::isAffordable()) {
        // The count is set before the change, so that the auto-spin state finds it on entering.
        slotServer().SetAutoStart(ENDLESS_AUTO_SPINS);
        hud().changeTo(SlotHudMessages::STATE_AUTOSPIN);
    } else {
        // The toggle goes back off, since no run of spins has begun.
        buttons().switchOff({TOGGLE_AUTOSPINS});
        LobbyDataSender::from(hud(), &LobbyDataSender::sendUpRunOutCoins);
    }
}

void RegularSpinHudState::spin() {
    if (shared().IsRotating)
        return;
    // The buttons and the stake are closed before anything is sent, so that nothing set off below
    // can change the stake of the spin being started.
    buttons().disableAll();
    stakeIsOpen_ = false;
    sounds().SetGroupVolume(CSoundsList::GROUP_WIN, 0);
    setStateAnimations(CParamsAniContainer::REELS);
    // Taking the flag also clears it, so one preparation starts one respin. This branch neither
    // tests whether the stake is affordable nor requests a spin.
    if (std::exchange(isRespin_, false)) {
        // A respin may wait for the last spin's win display, which a line button would remove. They are usable still
        // if a tap on the reels ended auto spin in the middle of that spin.
        send(CLineButtonsMessages::DISABLE_BUTTONS);
        send(RespinFeatureMessages::START);
    } else if (Stake::isAffordable()) {
        if (Clip* animation = hud().spinAnimation())
            animation->gotoAndPlay(1);
        requestSpin();
        send(SelectSymbolsFeatureMessages::DISABLE);
    } else {
        // Nothing was sent, so no end of spin will follow to ready the buttons that were disabled
        // above.
        readyButtons();
        LobbyDataSender::from(hud(), &LobbyDataSender::sendUpRunOutCoins);
    }
}

void RegularSpinHudState::onSpinReply() {
    if (!gameParams().EnableStop)
        return;
    // Only from the reply on does a tap or the space key mean stop, and only in games that have
    // EnableStop.
    hotkey_ = BUTTON_STOP;
    buttons().hide({BUTTON_SPIN});
    buttons().show({BUTTON_MAX_LINES, BUTTON_STOP});
    buttons().enable({BUTTON_STOP});
}

void RegularSpinHudState::stopReels() {
    fadeLinearly(CSoundsList::GROUP_SPIN, 0);
    buttons().hide({BUTTON_STOP});
    // Spin is shown again but not enabled; that waits for readyButtons() at the end of the spin.
    buttons().show({BUTTON_SPIN});
    send(SlotReelsMessages::STOP);
}

/// A tap on the reels that ended auto spin before the reply was in has readied the buttons. They could now send a spin
/// past the bonus, or remove the win display that is to start it.
void RegularSpinHudState::onBonusLanded() {
    // Spin unusable and the stake closed is how spin() leaves things, so there is nothing to take
    // back.
    if (!buttons().isUsable(BUTTON_SPIN) && !stakeIsOpen_)
        return;
    stakeIsOpen_ = false;
    buttons().disableAll();
    send(CLineButtonsMessages::DISABLE_BUTTONS);
    send(AutoSpinsTableController::HIDE);
}

void RegularSpinHudState::onSpinEnd() {
    sounds().StopGroup(CSoundsList::GROUP_HUD);
    buttons().hide({BUTTON_STOP});
    buttons().show({BUTTON_SPIN});
    // A pause returns before the bonus is generated, with the buttons still disabled.
    if (pausesAtSpinEnd())
        return;
    const BonusGameVO* bonus = Generator::generateBonusGame();
    if (!bonus) {
        // A restored run that its own pop-up resumed has not used up the flag.
        isRespin_ = false;
        readyButtons();
    } else if (bonus->Type == BonusGameTypes::FREESPIN) {
        buttons().switchOff({TOGGLE_AUTOSPINS});
        hud().transitTo(SlotHudMessages::STATE_DISABLED);
        hud().changeTo(SlotHudMessages::STATE_POPUP_PRESPIN);
    } else if (bonus->Type == BonusGameTypes::ALT_FREESPINS) {
        hud().changeTo(SlotHudMessages::STATE_DISABLED);
    } else if (!bonus->isAnyOf({BonusGameTypes::RESPIN, BonusGameTypes::RESPIN_FIXED})) {
        startBonus();
    } else if (prepareRespin()) {
        // prepareRespin() has set isRespin_, so this starts the respin at once, without a press
        // from the player.
        spin();
    }
}

void RegularSpinHudState::startBonus() {
    buttons().disable({TOGGLE_TURBO});
    buttons().switchOff({TOGGLE_AUTOSPINS});
    // The HUD is closed before START_BONUS goes out, so that the bonus does not begin over usable
    // buttons.
    hud().changeTo(SlotHudMessages::STATE_DISABLED);
    send(SlotControllerMessages::START_BONUS);
}

/// Entered while a feature still holds the end of the spin that landed the respins, the state leaves their start to
/// that end: a button readied now would spin under the win display that is yet to come.
bool RegularSpinHudState::isSpinHeld() {
    return send(RespinFeatureMessages::IS_LANDING_HELD) == 1;
}

/// False while the reels are still moving.
bool RegularSpinHudState::prepareRespin() {
    if (shared().IsRotating)
        return false;
    isRespin_ = true;
    hotkey_ = BUTTON_SPIN;
    // A respin is announced in two steps: PREPARE here and START from spin(). onEnter() leaves the
    // second to the player's press, while onSpinEnd() takes it straight away.
    send(RespinFeatureMessages::PREPARE);
    buttons().switchOff({TOGGLE_AUTOSPINS});
    return true;
}

void RegularSpinHudState::stepBet(int id) {
    int index = Stake::betIndex() + (id == BUTTON_BET_DEC ? -1 : 1);
    // With 5 bets and index 4, the looped button reaches 5 and wraps to 0. The increase button
    // also reaches 5, but passes it on to chooseBet() as it is.
    if (id == BUTTON_BET_LOOPED && index == Stake::betCount())
        index = 0;
    // chooseBet() makes the change as well as answering, so the test of the reels has to stand
    // before it.
    if (shared().IsRotating || !Stake::chooseBet(index))
        return;
    limitBetButtons();
    if (hasDefaultWinDisplay()) {
        send(CWinAnimationMessages::DESTROY);
        send(CLinesMessages::HIDE_LINES);
        send(MessagesVO::SHOW_LINES);
    }
    send(CTablePageMessages::UPDATE_TABLE_WIN);
    stats().updateTxt();
}

void RegularSpinHudState::stepLines(int id) {
    // A tap on the reels ends auto spin at once, and so readies the buttons in the middle of a spin.
    if (shared().IsRotating)
        return;
    // The win display and lines on show belong to the old line count, so they go before it
    // changes.
    send(CWinAnimationMessages::DESTROY);
    send(CLinesMessages::HIDE_LINES);
    shared().CanLineSound = true;
    if (id == BUTTON_LINES_DEC)
        slotServer().PrevLine();
    else
        slotServer().NextLine(id == BUTTON_LINES_LOOPED);
    showLines();
    limitLineButtons();
}

void RegularSpinHudState::showLines() {
    stats().updateTxt();
    send(MessagesVO::SHOW_LINES);
    send(CTablePageMessages::UPDATE_TABLE_WIN);
}

} // namespace solvenna::engine
