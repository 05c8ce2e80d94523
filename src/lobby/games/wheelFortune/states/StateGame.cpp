/*
 * Plays the rounds: messages from the popups, the tutorial and the wheel become requests to the
 * lobby, and the replies decide what the wheel shows and which buttons work. A spin's reply comes
 * before the wheel turns, so lastData_ holds the outcome from then on, while previousData_ keeps
 * the layout that is still on the wheel and that the outcome's sector index refers to.
 * onWinShown() puts up the next layout. canSendScore_ and scoreSent_ track whether a win is open
 * and whether its collection was requested, which matters when the state is destroyed early.
 */
#include "lobby/games/wheelFortune/states/StateGame.h"

#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/games/wheelFortune/WheelOfFortuneMain.h"
#include "lobby/games/wheelFortune/entities/WheelMachine.h"
#include "lobby/games/wheelFortune/modules/Sounds.h"
#include "lobby/games/wheelFortune/ui/Popups.h"
#include "lobby/games/wheelFortune/ui/WheelTutorial.h"
#include "lobby/games/wheelFortune/vo/WheelMsgVO.h"
#include "platform/core/Error.h"

namespace solvenna::lobby::wheel {

namespace {

constexpr bool LOOPED = true;
constexpr bool AT_ONCE = true;

void tellHost(const Envelope& msg) {
    WheelOfFortuneMain::getInstance().send(msg);
}

} // namespace

StateGame::StateGame(WheelReply start, double jackpot)
    : State(ART), popup_(art_->add<PopupStart>()), wheel_(make<WheelMachine>(*art_)), lastData_(std::move(start)) {
    Sounds::playBg(Sounds::INTRO, LOOPED);
    // The wheel starts with its buttons visible; they stay hidden until the start popup or the
    // tutorial gives them out.
    disableButtons();
    wheel_->fill(lastData_);
    wheel_->setJackpot(jackpot, AT_ONCE);
    tellHost(SignalsDef::TRACK_WHEEL_START);
}

void StateGame::process(const Envelope& msg) {
    if (msg.is(WheelMsgVO::START_CLICK)) {
        closePopup();
        wheel_->enableSpin();
    } else if (msg.is(WheelMsgVO::TUTORIAL_CLICK)) {
        closePopup([this] { openTutorial(); });
    } else if (const int* step = msg.as(WheelMsgVO::TUTORIAL_STEP)) {
        onTutorialStep(*step);
    } else if (msg.is(WheelMsgVO::SPIN_CLICK)) {
        requestSpin();
    } else if (msg.is(WheelMsgVO::WHEEL_STOPPED)) {
        onWheelStopped();
    } else if (msg.is(WheelMsgVO::WIN_ANIM_SHOWED)) {
        onWinShown();
    } else if (msg.is(WheelMsgVO::COLLECT_CLICK)) {
        disableButtons();
        endRound();
    } else if (msg.is(WheelMsgVO::PLAY_AGAIN_CLICK)) {
        playAgain();
    } else if (msg.is(WheelMsgVO::TO_LOBBY_CLICK)) {
        leave();
    }
}

void StateGame::destroy() {
    State::destroy();
    wheel_->destroy();
    // The state is going, so this last collection is sent without a handler for the answer.
    if (canSendScore_ && !scoreSent_)
        requestCollect();
}

void StateGame::setJackpot(double value) {
    wheel_->setJackpot(value);
}

void StateGame::clickSpace() {
    wheel_->clickSpace();
}

void StateGame::request(const Message<ReplyCallbacks>& message, ReplyHandler handler, RefusalHandler onRefused) {
    ReplyCallbacks callbacks;
    if (handler)
        callbacks.onResult = {this, [this, handler](const Value& result) { (this->*handler)(result); }};
    if (onRefused)
        callbacks.onRefused = {this, [this, onRefused](const std::string&) { (this->*onRefused)(); }};
    tellHost({message, callbacks});
}

void StateGame::closePopup(Callback onClosed) {
    // Emptied first, so a second click finds no popup, and its onClosed is not run either.
    if (const Ref<BasePopup> popup = std::exchange(popup_, nullptr))
        popup->destroy({this, std::move(onClosed)});
}

void StateGame::disableButtons() {
    wheel_->disableSpin();
    wheel_->disableCollect();
}

void StateGame::openTutorial() {
    tutorial_ = make<WheelTutorial>(*art_);
    haveTutorial_ = true;
}

void StateGame::onTutorialStep(int step) {
    if (step == WheelTutorial::SPIN_STEP) {
        wheel_->enableSpin();
    } else if (step == WheelTutorial::CHOICE_STEP) {
        wheel_->enableSpin();
        wheel_->enableCollect();
        // From here on onWinShown() hands the buttons back itself; tutorial_ stays set, and
        // requestSpin() still hides it.
        haveTutorial_ = false;
    }
}

void StateGame::requestSpin() {
    if (tutorial_)
        tutorial_->hide();
    disableButtons();
    request(SignalsDef::FORTUNE_WHEEL_SPIN, &StateGame::onSpinReply, &StateGame::onSpinRefused);
}

/// The wheel stays as it was before the press: it may be spun again, and a win that awaits collection collected.
void StateGame::onSpinRefused() {
    wheel_->enableSpin();
    if (canSendScore_)
        wheel_->enableCollect();
}

void StateGame::onSpinReply(const Value& result) {
    WheelReply reply = WheelReply::from(result);
    // Like a request that failed, it changes nothing, not even whether a win awaits collection.
    if (reply.selected < 0 || reply.selected >= countOf(lastData_.wheels))
        return tellHost({MsgDef::ERROR_CRITICAL, "The wheel was sent to a sector that it does not have."});

    haveSpins_ = reply.spins;
    wheel_->launch(reply.selected);
    // Set while the wheel still turns, so leaving in mid-spin collects the win of an open round.
    canSendScore_ = !reply.finish;
    // Comes last, since it moves the reply away. With selected = 7, the sector hit is
    // previousData_.wheels[7], because the reply's own wheels are the next layout.
    previousData_ = std::exchange(lastData_, std::move(reply));
}

void StateGame::onWheelStopped() {
    if (lastData_.finish)
        endRound();
    else if (lastData_.win > 0)
        Sounds::play(Sounds::WIN);
    wheel_->setLastWin(lastData_.win);
    wheel_->showWin(lastData_.win);
    wheel_->setTotalWin(lastData_.totalwin);
    // No win display will close and hand the buttons back.
    if (!lastData_.finish && lastData_.win == 0)
        onWinShown();
}

void StateGame::onWinShown() {
    // The new layout had to wait, since it may change the sector that the wheel has just stopped
    // on.
    wheel_->fill(lastData_);
    if (lastData_.finish)
        return;
    if (haveTutorial_) {
        tutorial_->show();
        tutorial_->setStep(WheelTutorial::WIN_STEP);
    } else {
        wheel_->enableSpin();
        wheel_->enableCollect();
    }
}

void StateGame::requestCollect(ReplyHandler handler) {
    // Marked before the answer comes, so that leaving meanwhile does not collect a second time.
    scoreSent_ = true;
    request(SignalsDef::FORTUNE_WHEEL_FINISH, handler, handler ? &StateGame::onCollectRefused : nullptr);
}

void StateGame::endRound() {
    if (mustCollect())
        requestCollect(&StateGame::onCollectReply);
    else
        openEndPopup();
}

void StateGame::onCollectReply(const Value& result) {
    // playAgain() goes by this number, so the popup opens only once the reply has brought it.
    haveSpins_ = result["spins"].integer();
    openEndPopup();
}

/// The win is still the player's to collect, or to risk on another spin while the round is open.
void StateGame::onCollectRefused() {
    scoreSent_ = false;
    wheel_->enableCollect();
    if (!lastData_.finish)
        wheel_->enableSpin();
}

void StateGame::openEndPopup() {
    // onSpinReply() checked the index against this layout. The sector's type goes before winx5, so
    // a jackpot with winx5 set still gets the jackpot popup.
    const int type = at(previousData_.wheels, lastData_.selected, "the wheel's sectors");
    if (type == BANKRUPT_SECTOR)
        popup_ = art_->add<PopupLose>();
    else if (type == JACKPOT_SECTOR)
        popup_ = art_->add<PopupJackpot>(lastData_.totalwin);
    else if (lastData_.winx5)
        popup_ = art_->add<PopupWinX5>(lastData_.totalwin);
    else
        popup_ = art_->add<PopupWin>(lastData_.totalwin);
}

void StateGame::playAgain() {
    // Without spins the popup stays open and the round on screen is left as it is.
    if (haveSpins_ <= 0)
        return tellHost(SignalsDef::FORTUNE_WHEEL_BUY);
    closePopup();
    // The last win may still be on display, and closing it must not hand out the buttons of the old round.
    wheel_->levelEnd();
    scoreSent_ = false;
    canSendScore_ = false;
    // Refused, the round that ended stays on screen with its choices.
    request(SignalsDef::FORTUNE_WHEEL_INIT, &StateGame::onNewRound, &StateGame::openEndPopup);
}

void StateGame::onNewRound(const Value& result) {
    lastData_ = WheelReply::from(result);
    wheel_->fill(lastData_);
    wheel_->enableSpin();
    wheel_->disableCollect();
    wheel_->setLastWin(0);
    wheel_->setTotalWin(0);
    // Otherwise a looped intro that is still running would play twice over.
    Sounds::removeAll();
    Sounds::playBg(Sounds::INTRO, LOOPED);
}

void StateGame::leave() {
    // Sent ahead of the close, without waiting for a reply; destroy() then sees scoreSent_ and
    // sends nothing more.
    if (mustCollect())
        requestCollect();
    tellHost(SignalsDef::FORTUNE_WHEEL_CLOSE);
}

} // namespace solvenna::lobby::wheel
