/*
 * Shows either the play button with a turning wheel or the countdown with the buy button, and
 * showWheel alone makes that choice, from bonusPeriod and the account's spins. The base class runs
 * the countdown and calls onBonusReady at its end. Account updates restart it from DailyBonus.
 */
#include "lobby/components_main/bonus/DailyGame.h"

#include "lobby/def/SignalsDef.h"
#include "lobby/games/wheelFortune/WheelOfFortuneMain.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/localization/constants/LocalDef.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/text/TextField.h"

namespace solvenna::lobby {

DailyGame::DailyGame(Clip& bonusesGraphic)
    : TimeBonus(bonusesGraphic, "gameTime", "btnGame", LocalDef::MAIN_PLAY_NOW),
      wheel_(bonusesGraphic.child<Clip>("wheel")),
      btnBuy_(make<ButtonWithTf>(bonusesGraphic.child<Clip>("btnBuy"), LocaleManager::getString(LocalDef::MAIN_BUY))) {
    btnBuy_->setCallback(
        [this] { getModule<WindowsClientManager>().showWindow(WindowsClientManager::WIN_BUY_ROTATIONS); });
    btnBonusInstance->setCallback(
        [this] { getModule<WindowsClientManager>().runMovieClip(clipGameClass<WheelOfFortuneMain>); });
    // bonusPeriod is still 0 here, so the play button shows until initPublic sets a countdown.
    showWheel();
}

void DailyGame::initPublic(double seconds) {
    TimeBonus::initPublic(seconds);
    // For a positive time the base only starts the timer and draws the digits, so the switch to
    // the countdown is made here.
    showWheel();
}

void DailyGame::remove() {
    btnBuy_->remove();
    TimeBonus::remove();
}

void DailyGame::signalListener(const Envelope& msg) {
    if (msg.isAnyOf(SignalsDef::FORTUNE_WHEEL_CLOSE, SignalsDef::DAILY_BONUS_PLAY, SignalsDef::FORTUNE_WHEEL_INIT))
        showWheel();
}

void DailyGame::userInfoUpdateHandler() {
    initPublic(userInfo->DailyBonus);
    showSpins();
}

void DailyGame::onBonusReady() {
    // A finished countdown counts as one spin in the local account data: 0 becomes 1, while 3
    // stays 3.
    if (userInfo->WheelSpins() <= 0)
        userInfo->setWheelSpins(1);
    showSpins();
    showWheel();
}

void DailyGame::showWheel() {
    // Spins in hand override the countdown: with 500 seconds left and 2 spins, the period drops to
    // 0 and play is offered. A timer that still runs finds zero on its next tick and stops.
    if (bonusPeriod > 0 && userInfo->WheelSpins() > 0) {
        bonusPeriod = 0;
        updateTime(0);
    }
    const bool canPlay = bonusPeriod <= 0;
    btnBonusInstance->setVisible(canPlay);
    btnBuy_->setVisible(!canPlay);
    timeHolder->setVisible(!canPlay);
    canPlay ? wheel_->gotoAndPlay(1) : wheel_->gotoAndStop(1);
}

void DailyGame::showSpins() const {
    wheel_->child<TextField>("tfNumOfGifts").setText(concat(userInfo->WheelSpins()));
}

} // namespace solvenna::lobby
