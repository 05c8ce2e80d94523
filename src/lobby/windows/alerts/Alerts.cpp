/*
 * Defines the lobby's alerts, each as a constant layout plus whatever is known only when the alert
 * is built. A constructor hands its layout to BaseAlert and then fills in texts that depend on
 * data, such as a player's name, a price or the brand. Where a button needs more than the layout
 * can say, a handler is overridden, and the order of dismiss() and the action in it matters. The
 * alerts for a lost connection share one base, which ends in a restart of the lobby.
 */
#include "lobby/windows/alerts/Alerts.h"

#include "lobby/Brand.h"
#include "lobby/def/ArtDef.h"
#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/sharedinfo/NetInfo.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/utils/ClientUtils.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Runtime.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"
#include "platform/text/MoneyFormatter.h"
#include "platform/text/TextField.h"

namespace solvenna::lobby {

namespace {

using Text = LocalDef;

// How long the maintenance alert stands before the connection is reported lost.
constexpr Seconds MAINTENANCE_TIME = 5s;
constexpr double GIFT_NOTICE_LEADING = 22;

// Holds no message, because each alert built on it passes its own to AlertCommon.
const AlertLayout COMMON{.art = ArtDef::ALERT_COMMON_GRAPHIC, .title = Text::ALERT_COMMON_TITLE, .resumesGame = true};
const AlertLayout PROMPT{.art = ArtDef::ALERT_PROMPT_GRAPHIC, .title = Text::ALERT_PROMPT_TITLE, .resumesGame = true};
const AlertLayout CONNECT{.art = ArtDef::ALERT_COMMON_CONNECT_GRAPHIC,
                          .title = Text::ALERT_CONNECT_TITLE,
                          .messages = {Text::ALERT_CONNECT_MESSAGE},
                          .okCaption = Text::BUTTON_CONNECT};
const AlertLayout CONNECTION_LOST{.art = ArtDef::ALERT_CONNECTION_LOST_GRAPHIC,
                                  .title = Text::ALERT_CONNECTION_LOST_TITLE,
                                  .messages = {Text::ALERT_CONNECTION_LOST_MESSAGE},
                                  .okCaption = Text::BUTTON_RECONNECT};
const AlertLayout NO_CONNECTION{.art = ArtDef::ALERT_NO_CONNECTION_GRAPHIC,
                                .title = Text::ALERT_NO_CONNECTION_TITLE,
                                .messages = {Text::ALERT_NO_CONNECTION_MESSAGE},
                                .okCaption = Text::BUTTON_RECONNECT};
// Art alone: the title, the messages and the button captions are all left unset.
const AlertLayout MAINTENANCE{.art = ArtDef::ALERT_MAINTENANCE_GRAPHIC};
// The only layout here that turns growsIn off.
const AlertLayout COUPON_EXPIRED{.art = ArtDef::ALERT_COUPON_HAS_EXPIRED,
                                 .title = Text::ALERT_COUPON_EXPIRED_TITLE,
                                 .messages = {Text::ALERT_COUPON_EXPIRED_MESSAGE_1,
                                              Text::ALERT_COUPON_EXPIRED_MESSAGE_2,
                                              Text::ALERT_COUPON_EXPIRED_MESSAGE_3},
                                 .buyCoinsCaption = Text::BUTTON_BUY_COINS,
                                 .growsIn = false};
const AlertLayout COUPON_USED{
    .art = ArtDef::ALERT_COUPON_REDEEMED_ERROR,
    .title = Text::ALERT_COUPON_REDEEMED_ERROR_TITLE,
    .messages = {Text::ALERT_COUPON_REDEEMED_ERROR_MESSAGE_1, Text::ALERT_COUPON_REDEEMED_ERROR_MESSAGE_2,
                 Text::ALERT_COUPON_REDEEMED_ERROR_MESSAGE_3, Text::ALERT_COUPON_REDEEMED_ERROR_MESSAGE_4},
    .buyCoinsCaption = Text::BUTTON_GET_COINS};
const AlertLayout COUPON_REDEEMED{.art = ArtDef::ALERT_COUPON_REDEEMED_SUCCESSFULLY,
                                  .title = Text::ALERT_COUPON_SUCCESS_TITLE};
const AlertLayout PURCHASED{.art = ArtDef::ALERT_CREDITS_PURCHASED_SUCCESSFULLY,
                            .title = Text::ALERT_PURCHASED_SUCCESSFULLY_TITLE,
                            .messages = {Text::ALERT_PURCHASED_SUCCESSFULLY_MESSAGE}};
const AlertLayout GIFT_SENT{.art = ArtDef::ALERT_GIFT_ALREADY_SENT_TO_USER, .title = Text::ALERT_GIFT_SENT_TITLE};
// The message is missing on purpose: its key depends on the brand, so the constructor sets it.
const AlertLayout ALL_GIFTS_SENT{.art = ArtDef::ALERT_ALL_GIFTS_ALREADY_SENT_TO_ALL_USERS,
                                 .title = Text::ALERT_ALL_SENT_TITLE,
                                 .okCaption = Text::BUTTON_INVITE,
                                 .okOpens = WindowNames::WIN_INVITE_MORE_FRIENDS};
const AlertLayout NO_FRIENDS{.art = ArtDef::ALERT_NO_FRIENDS_TO_SEND_GIFTS,
                             .title = Text::ALERT_NO_FRIENDS_TITLE,
                             .messages = {Text::ALERT_NO_FRIENDS_MESSAGE},
                             .okCaption = Text::BUTTON_INVITE,
                             .okOpens = WindowNames::WIN_INVITE_MORE_FRIENDS};

// Takes either an object with a name and a time, or plain text that is the name itself. Without a
// time the name goes on a line of its own, so "Ann" is passed as "\nAnn". With a time the name
// stays within the sentence, and a second text about the next gift follows it. An object whose
// time is empty is treated like a plain name.
std::string giftNotice(const Value& data) {
    const std::string name = data.isObject() ? data["name"].text() : data.text();
    const std::string time = data.isObject() ? data["time"].text() : "";
    if (time.empty())
        return LocaleManager::getString(Text::MAIN_ALREADY_SEND_GIFT, "\n" + name);
    return LocaleManager::getString(Text::MAIN_ALREADY_SEND_GIFT, name) +
           LocaleManager::getString(Text::MAIN_NEXT_GIFT, time);
}

} // namespace

AlertCommon::AlertCommon(const std::string& message) : BaseAlert(COMMON, true) {
    setMessage(message);
}

AlertMoneyError::AlertMoneyError() : AlertCommon(LocaleManager::getString(Text::MAIN_SERVER_ERROR)) {}

// Lifts the lock on the controls before the game window is told to close, so that the lock does
// not outlast the failed game.
void AlertMoneyError::btnOkMouseDown() {
    windowsManager->bonusOrFreeSpinsControlsUnLock();
    dispatch(SignalsDef::GAME_WINDOW_CLOSE);
    dismiss();
}

AlertUpdateApp::AlertUpdateApp() : AlertCommon(LocaleManager::getString(Text::MAIN_UPDATE_ANDROID_APP)) {}

// Does not dismiss the alert: it stays up after the address is opened, and OK can be pressed
// again.
void AlertUpdateApp::btnOkMouseDown() {
    playClick();
    runtime().services().device().openAddress(getModule<NetInfo>().androidMarketLink);
}

AlertCommonConnect::AlertCommonConnect() : BaseAlert(CONNECT, true) {}

void AlertCommonConnect::btnOkMouseDown() {
    getModule<FacebookManager>().login();
    dismiss();
}

AlertPrompt::AlertPrompt(PromptData prompt) : BaseAlert(PROMPT, true), prompt_(std::move(prompt)) {
    // Reads the member, because the parameter has already been moved from.
    setMessage(prompt_.text);
    // The cross answers after the close, No before it.
    ButtonWithTf& no = addAnswer("btnNo", Text::BUTTON_NO, [this] {
        // The callback runs while the prompt is still up, unlike in the handlers for Yes and the
        // cross.
        prompt_.noCallback();
        dismiss();
    });
    // An empty label keeps the default caption, here BUTTON_NO.
    if (!prompt_.noLabel.empty())
        no.setCaption(prompt_.noLabel);
    if (!prompt_.yesLabel.empty())
        linkToBtnOk->setCaption(prompt_.yesLabel);
}

// Closes first, so anything the callback shows comes after the prompt was told to go. The callback
// is a member, so the alert must outlive the call to dismiss(); the same holds for the cross.
void AlertPrompt::btnOkMouseDown() {
    dismiss();
    prompt_.yesCallback();
}

// Closing by the cross counts as a No, so the caller gets an answer whichever way the prompt is
// closed.
void AlertPrompt::btnCloseMouseDown() {
    dismiss();
    prompt_.noCallback();
}

// The pointer may be locked when the connection drops. Without this the player could not press the
// button, which is the way to the restart.
ReconnectAlert::ReconnectAlert(AlertLayout layout) : BaseAlert(std::move(layout), true) {
    windowsManager->disableMouseLock();
}

void ReconnectAlert::btnOkMouseDown() {
    dismiss();
    dispatch(MsgDef::LOBBY_RESTART);
}

AlertConnectionLost::AlertConnectionLost() : ReconnectAlert(CONNECTION_LOST) {}

AlertNoConnection::AlertNoConnection() : ReconnectAlert(NO_CONNECTION) {}

// The five seconds run from construction, not from the moment the alert shows. The delayed call is
// given the manager, and the lambda captures only the manager, so neither refers to an alert that
// may be gone by then.
AlertMaintenance::AlertMaintenance() : BaseAlert(MAINTENANCE, true) {
    WindowsClientManager& manager = *windowsManager;
    const auto reportLoss = [&manager] { manager.showAlert(WindowNames::ALERT_CONNECTION_LOST); };
    ClientUtils::delayedCall(manager, reportLoss, MAINTENANCE_TIME);
}

AlertCouponHasExpired::AlertCouponHasExpired() : BaseAlert(COUPON_EXPIRED, true) {}

AlertCouponRedeemedError::AlertCouponRedeemedError() : BaseAlert(COUPON_USED, true) {}

AlertCouponRedeemedSuccessfully::AlertCouponRedeemedSuccessfully(const std::string& value)
    : BaseAlert(COUPON_REDEEMED, true) {
    // The field is looked up with find(), so art that lacks it costs only the value: a line is
    // logged and the alert still opens.
    if (auto* field = graphicMC->find<TextField>(MESSAGE_TF)) {
        field->setBold(true);
        field->setText(value);
    } else {
        logLine("Wrong graphic structure !");
    }
}

AlertCreditsPurchasedSuccessfully::AlertCreditsPurchasedSuccessfully(const CoinsPriceVO& pack)
    : BaseAlert(PURCHASED, true) {
    graphicMC->child<TextField>("tfCoins").setText(MoneyFormatter::getFull(pack.mcoins));
    // The price goes into a localized sentence, while the coins above are shown as a bare number.
    setText("tfCredits", LocaleManager::getString(Text::ALERT_PURCHASED_SUCCESSFULLY_CREDITS, pack.price));
}

AlertGiftAlreadySentToUser::AlertGiftAlreadySentToUser(const Value& data) : BaseAlert(GIFT_SENT, true) {
    // The notice can run over several lines, since a name without a time starts a new one, so the
    // field gets its own line spacing.
    graphicMC->child<TextField>(MESSAGE_TF).setLeading(GIFT_NOTICE_LEADING);
    setText(MESSAGE_TF, giftNotice(data));
}

AlertAllGiftsAlreadySentToAllUsers::AlertAllGiftsAlreadySentToAllUsers() : BaseAlert(ALL_GIFTS_SENT, true) {
    // The brand is asked when the alert is built, not when the constant layouts are set up.
    setTextByKey(MESSAGE_TF, Brand::current().textKey(Text::ALERT_ALL_SENT_MESSAGE));
}

AlertNoFriendsToSendGifts::AlertNoFriendsToSendGifts() : BaseAlert(NO_FRIENDS, true) {}

} // namespace solvenna::lobby
