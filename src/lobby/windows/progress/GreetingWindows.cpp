/*
 * Runs two animated windows, each with one button that is taken away when pressed, before its
 * action starts. Texts and buttons are set up in initShowed, and only if the base's own step
 * succeeds. The welcome window asks to close right after requesting the bonus, while the connect
 * window waits for the login update.
 */
#include "lobby/windows/progress/GreetingWindows.h"

#include "lobby/def/ArtDef.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/modules/AdjustModule.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/ui/ButtonWithTf.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::lobby {

WindowWelcomeBonus::WindowWelcomeBonus(bool shade) : BaseWindowAnimated(ArtDef::WINDOW_WELCOME_BONUS, shade, true) {}

bool WindowWelcomeBonus::initShowed() {
    if (!BaseWindowAnimated::initShowed())
        return false;
    btnCollect_ = addButton("btnCollect", LocalDef::BUTTON_COLLECT, [this] { collect(); });
    setTextByKey(TITLE_TF, LocalDef::ALERT_WELCOME_BONUS_TITLE);
    setTextByKey(MESSAGE_TF, LocalDef::ALERT_WELCOME_BONUS_MESSAGE);
    setText(BONUS_VALUE_TF, MoneyFormatter::getFull(getModule<UserInfo>().BonusFull));
    return true;
}

void WindowWelcomeBonus::collect() {
    // Gone before the message is sent, so a second tap cannot collect twice.
    btnCollect_->remove();
    dispatch(MsgDef::COLLECT_HOURLY_BONUS);
    askToClose();
}

WindowFacebookConnect::WindowFacebookConnect(bool shade)
    : BaseWindowAnimated(ArtDef::WINDOW_FACEBOOK_CONNECT, shade, true) {}

bool WindowFacebookConnect::initShowed() {
    if (!BaseWindowAnimated::initShowed())
        return false;
    btnConnect_ = addButton(BTN_CONNECT, LocalDef::BUTTON_CONNECT, [this] { connect(); });
    return true;
}

void WindowFacebookConnect::connect() {
    btnConnect_->remove();
    // The listener comes before the login, so an update sent during that call is not missed.
    addListener([this](const Envelope& msg) {
        if (msg.is(SignalsDef::FACEBOOK_LOGIN_UPDATE))
            askToClose();
    });
    getModule<FacebookManager>().login();
    getModule<AdjustModule>().signInFB();
}

} // namespace solvenna::lobby
