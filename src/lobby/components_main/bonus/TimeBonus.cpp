/*
 * Runs a countdown in whole seconds and puts the button in its place at the end. Both initPublic
 * and the timer's tick lead to checkTime, which keeps the timer going while seconds are left, and
 * otherwise stops it, shows the button and calls onBonusReady. Messages arrive in onMessage, which
 * hands account updates and all other signals to separate virtual handlers.
 */
#include "lobby/components_main/bonus/TimeBonus.h"

#include "lobby/components/Label.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/localization/constants/LocalDef.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/ui/ButtonWithTf.h"
#include "platform/core/Loop.h"

namespace solvenna::lobby {

namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;

void showDigits(const Container& holder, const std::string& field, int value) {
    // The tens go to the field with the plain name and the units to the one with "2" added.
    // Padding gives both substr calls a character to read, and a field that the art lacks is
    // skipped.
    const std::string digits = padLeft(concat(value), 2);
    if (auto* tens = holder.find<TextField>(field))
        tens->setText(digits.substr(0, 1));
    if (auto* units = holder.find<TextField>(field + "2"))
        units->setText(digits.substr(1, 1));
}

} // namespace

TimeBonus::TimeBonus(Clip& bonusesGraphic, std::string_view timeName, std::string_view btnName,
                     std::string_view captionKey)
    : graphic(bonusesGraphic),
      timeHolder(bonusesGraphic.child<Clip>(timeName)),
      btnBonusInstance(make<ButtonWithTf>(bonusesGraphic.child<Clip>(btnName), LocaleManager::getString(captionKey))),
      userInfo(getModule<UserInfo>()) {
    timeHolder->setInputEnabled(false);
    Label::fill(graphic->find<TextField>("bonusWheelLabel"), LocaleManager::getString(LocalDef::MAIN_BONUS_WHEEL));
    addListener(&TimeBonus::onMessage);
}

void TimeBonus::initPublic(double seconds) {
    // A negative time counts as a finished countdown.
    bonusPeriod = std::max(toInt(seconds), 0);
    updateTime(bonusPeriod);
    checkTime();
}

void TimeBonus::remove() {
    timer_.close();
    btnBonusInstance->remove();
    BaseObject::remove();
}

void TimeBonus::onMessage(const Envelope& msg) {
    if (isRemoved())
        return;
    if (msg.is(SignalsDef::USER_INFO_UPDATE))
        userInfoUpdateHandler();
    else
        signalListener(msg);
}

void TimeBonus::timerTick() {
    if (bonusPeriod > 0)
        --bonusPeriod;
    checkTime();
    // Drawn after checkTime, so that the digits show whatever onBonusReady has left in
    // bonusPeriod.
    updateTime(bonusPeriod);
}

void TimeBonus::checkTime() {
    if (bonusPeriod > 0) {
        timerStart();
        return;
    }
    timerStop();
    // Only the switch depends on the button being hidden; onBonusReady runs each time the check
    // finds no seconds left.
    if (!btnBonusInstance->visible())
        enableButton();
    onBonusReady();
}

void TimeBonus::enableButton() {
    btnBonusInstance->setVisible(true);
    timeHolder->setVisible(false);
}

void TimeBonus::disableButton() {
    btnBonusInstance->setVisible(false);
    timeHolder->setVisible(true);
}

void TimeBonus::timerStart() {
    // A second timer would make the countdown run twice as fast, and checkTime calls this on each
    // tick.
    if (timer_.isEmpty())
        callEvery(timer_, 1s, [this] { timerTick(); });
}

void TimeBonus::updateTime(double seconds) const {
    const int left = std::max(toInt(seconds), 0);
    // 3725 seconds give 1 hour, 2 minutes and 5 seconds.
    showDigits(*timeHolder, "hours", left / HOUR);
    showDigits(*timeHolder, "minutes", left % HOUR / MINUTE);
    showDigits(*timeHolder, "seconds", left % MINUTE);
}

} // namespace solvenna::lobby
