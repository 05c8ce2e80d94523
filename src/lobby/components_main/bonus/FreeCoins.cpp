/*
 * Counts the account's Bonustime down once a second and offers the collect button when it has run
 * out. Unlike the base, it leaves bonusPeriod alone and replaces both initPublic and timerTick.
 * Each account update passes through initPublic, which sets digits, timer, button, caption and
 * meter together. After a collect the button stays hidden until an update or the timer finds the
 * bonus due.
 */
#include "lobby/components_main/bonus/FreeCoins.h"

#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/localization/constants/LocalDef.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/sounds/SoundList.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/utils/ClientUtils.h"

#include <cmath>

namespace solvenna::lobby {

FreeCoins::FreeCoins(Clip& bonusesGraphic)
    : TimeBonus(bonusesGraphic, "coinsTime", "btnCoins", LocalDef::BUTTON_COLLECT),
      meter_(bonusesGraphic.child<Clip>("mega")),
      coins_(bonusesGraphic.child<Clip>("coinsAnim")),
      caption_(BitmapTextField::initBitmapText(*timeHolder, "freeCoinsTf")) {
    meter_->gotoAndStop(1);
    coins_->gotoAndStop(1);
    coins_->setInputEnabled(false);
    LocaleManager::changeBitmapText(caption_, LocaleManager::getString(LocalDef::BUTTON_FREE_COINS_IN));
    btnBonusInstance->setCallback([this] { collect(); });
    // The countdown side shows until the first initPublic tells whether the bonus is due.
    TimeBonus::disableButton();
}

void FreeCoins::initPublic(double seconds) {
    updateTime(seconds);
    if (seconds > 0) {
        timerStart();
        disableButton();
        showCaption();
    } else {
        onBonusReady();
    }
    showMeter();
}

void FreeCoins::remove() {
    endPulse();
    if (caption_)
        caption_->dispose();
    TimeBonus::remove();
}

void FreeCoins::signalListener(const Envelope& msg) {
    // A hidden button means that the countdown runs or a collect was just sent, so the message is
    // ignored then.
    if (msg.is(MsgDef::COLLECT_HOURLY_BONUS) && btnBonusInstance->visible())
        collect();
    else if (msg.is(MsgDef::ERROR_TIMER_COLLECT_HOURLY_BONUS))
        getModule<ServerConnManager>().getUserInfoSecond();
}

void FreeCoins::userInfoUpdateHandler() {
    initPublic(userInfo->Bonustime);
}

void FreeCoins::timerTick() {
    // The button comes one tick after the digits reach zero: at 1 the tick lowers the field to 0
    // and draws it, and the next tick calls onBonusReady.
    if (userInfo->Bonustime > 0)
        updateTime(--userInfo->Bonustime);
    else
        onBonusReady();
}

void FreeCoins::onBonusReady() {
    timerStop();
    showCaption();
    enableButton();
}

void FreeCoins::showCaption() const {
    const bool megaIsNext = userInfo->Bonusmore == userInfo->BonusCollected;
    const std::string freeCoinsIn = LocaleManager::getString(LocalDef::BUTTON_FREE_COINS_IN);
    // Until an account is read the amount is unknown, and the caption stays as it was made: the words alone.
    LocaleManager::changeBitmapText(caption_, megaIsNext ? LocaleManager::getString(LocalDef::BUTTON_MEGA_BONUS_IN)
                                              : std::isfinite(userInfo->BonusFull)
                                                  ? concat(userInfo->BonusFull, " ", freeCoinsIn)
                                                  : freeCoinsIn);
}

void FreeCoins::showMeter() {
    // The old highlight must end before the meter changes frame and pulsing_ is set anew.
    endPulse();
    // Frames count from 1, so 0 collected shows frame 1 and 3 collected shows frame 4. A step
    // beyond the last frame shows frame 1, and only the last frame has its label highlighted.
    const int step = toInt(userInfo->BonusCollected + 1);
    meter_->gotoAndStop(step <= meter_->totalFrames() ? step : 1);
    if (step == meter_->totalFrames())
        pulsing_ = meter_->find("mega");
    if (pulsing_)
        ClientUtils::highLight(*pulsing_);
}

void FreeCoins::endPulse() {
    // The exchange clears pulsing_ as it reads it, so a second call does nothing.
    if (const Ref<DisplayObject> label = std::exchange(pulsing_, nullptr))
        ClientUtils::highLightEnd(*label);
}

void FreeCoins::collect() {
    // The button goes before the request is sent, so a second press cannot send another.
    disableButton();
    // The account tells when the bonus is due again. A timer refusal has it read already, and a failure has its alert.
    const ErrorCallback refused{this, [this](std::string_view word) {
                                    if (!word.empty() && word != ServerConnManager::SERVER_ERROR_TIMER)
                                        getModule<ServerConnManager>().getUserInfoSecond();
                                }};
    getModule<ServerConnManager>().collectHourlyBonus(0, refused);
    coins_->playOnce(this, [this] { coins_->gotoAndStop(1); });
    dispatch(MsgDef::PLAY_SOUND, SoundList::SND_BONUS_CLICK);
}

} // namespace solvenna::lobby
