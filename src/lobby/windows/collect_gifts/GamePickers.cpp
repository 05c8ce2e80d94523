/*
 * Lets the player choose a game by running it from the lobby: the picker listens for the game-run
 * message and takes the first one that arrives while it is open. For a gift, the token is handed
 * over and the picker closes. For a coupon, the run is held while the server redeems it, and then
 * either released with its free spins or cancelled. The holdsRun_ flag records that this picker
 * still has a run to settle.
 */
#include "lobby/windows/collect_gifts/GamePickers.h"

#include "lobby/Tweens.h"
#include "lobby/components_main/GamesCategories.h"
#include "lobby/def/ArtDef.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/modules/CouponsRedeemer.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace solvenna::lobby {

namespace {

constexpr Seconds FADE_IN_TIME = 0.35s;

} // namespace

GamePicker::GamePicker(bool shade) : BaseWindow(ArtDef::WINDOW_SELECT_GAME_TO_COLLECT_GIFT, shade, true) {
    setPointerEnabled(false);
    dispatch(SignalsDef::SHOW_SELECT_GAME_WINDOW);
}

void GamePicker::addedToStageHandler() {
    BaseWindow::addedToStageHandler();
    DisplayObject& hint = graphicMC->child("selectGameBg");
    const Rect screen = runtime().stage().area();
    hint.setInputEnabled(false);
    // The middle of the screen, 640 by 360 on a screen of 1280 by 720, is turned into the art's
    // own coordinates, since the hint is placed within the art.
    hint.setPosition(graphicMC->globalToLocal({screen.width / 2, screen.height / 2}));
    setTextByKey("selectGameBg.text", LocalDef::WINDOW_CHOOSE_GAME);
    setAlpha(0);
    tween(this, this, FADE_IN_TIME).alpha(1).linear();

    if (const auto* grid = findModule<GamesCategories>())
        grid->toTop();
    addListener(&GamePicker::onMessage);
}

void GamePicker::removedFromStageHandler() {
    // Undoes the toTop() from when the picker appeared, on whatever way it leaves the stage. The
    // grid may be absent, hence the check.
    if (const auto* grid = findModule<GamesCategories>())
        grid->toStart();
    BaseWindow::removedFromStageHandler();
}

void GamePicker::onMessage(const Envelope& msg) {
    if (const auto* game = msg.as(MsgDef::GAME_RUN); game && *game && state_ == State::Open) {
        // The state changes before onPick(), so another run message finds the picker no longer
        // open and is ignored.
        state_ = State::Picked;
        onPick(**game);
    }
}

void GamePicker::btnCloseWindowHandler() {
    // After a pick the close button does nothing; from then on the picked game's course decides
    // when the window goes.
    if (hasPicked())
        return;
    // Set before the base handler, so a game that starts while the window is closing is not taken
    // as a pick.
    state_ = State::Dismissed;
    BaseWindow::btnCloseWindowHandler();
}

WindowSelectGameToCollectGift::WindowSelectGameToCollectGift(bool shade, std::string giftToken)
    : GamePicker(shade), giftToken_(std::move(giftToken)) {}

// The token is handed over only now, so a picker that is closed or replaced leaves none behind.
void WindowSelectGameToCollectGift::onPick(int /*gameId*/) {
    windowsManager->setGiftGameToken(giftToken_);
    dispatch(SignalsDef::SHOW_ANIMATED_PRELOADER);
    askToClose();
}

WindowSelectGameForRedeemSpins::WindowSelectGameForRedeemSpins(bool shade, std::string couponId)
    : GamePicker(shade), couponId_(std::move(couponId)) {}

void WindowSelectGameForRedeemSpins::onPick(int gameId) {
    // The flag and the hold come before the request, so they are in place whenever the answer
    // arrives.
    holdsRun_ = true;
    windowsManager->holdRun();
    connectionManager->redeemCoupon(couponId_, gameId, {this, [this](const std::string& word) { onRefused(word); }});
}

void WindowSelectGameForRedeemSpins::onMessage(const Envelope& msg) {
    GamePicker::onMessage(msg);
    // Without a held run a redemption result is not this picker's business and is ignored. If the
    // game closes during the hold, the flag is cleared first, so removal does not cancel the run
    // again.
    if (const Value* result = msg.as(MsgDef::REDEEM_COUPON); result && holdsRun_)
        onRedeemed(*result);
    else if (msg.is(MsgDef::GAME_CLOSE) && std::exchange(holdsRun_, false))
        askToClose();
}

void WindowSelectGameForRedeemSpins::onRedeemed(const Value& result) {
    holdsRun_ = false;
    // The spins are stored before the run is released, so the game finds them when it goes on.
    windowsManager->setFreeSpins(result["bonusID"].text(), result["couponValue"].integer());
    windowsManager->releaseRun();
    askToClose();
}

void WindowSelectGameForRedeemSpins::onRefused(const std::string& word) {
    windowsManager->cancelRun();
    getModule<CouponsRedeemer>().serverAnswerHaveCouponErrors(word);
}

void WindowSelectGameForRedeemSpins::removedFromStageHandler() {
    GamePicker::removedFromStageHandler();
    // Covers a picker removed while its run is unsettled, which would otherwise stay held. After
    // onRedeemed() the flag is already false, so a released run is not cancelled.
    if (std::exchange(holdsRun_, false))
        windowsManager->cancelRun();
}

} // namespace solvenna::lobby
