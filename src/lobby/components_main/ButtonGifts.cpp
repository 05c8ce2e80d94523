/*
 * Runs the gifts button and the number beside it. init() builds the button with an empty counter,
 * and postInit() fills in the count, connects the click and starts listening for updates. What a
 * click opens depends on the login, the waiting gifts and the friends at that moment.
 */
#include "lobby/components_main/ButtonGifts.h"

#include "lobby/def/MsgDef.h"
#include "lobby/def/SignalsDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/localization/constants/LocalDef.h"
#include "lobby/sharedinfo/GiftsInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/core/Error.h"
#include "platform/text/TextField.h"

namespace solvenna::lobby {

void showGiftsCount(Container& art, std::optional<int> count) {
    if (auto* counter = art.find<Container>("numAvailableGifts")) {
        counter->setInputEnabled(false);
        counter->child<TextField>("tfNumOfGifts").setText(count ? concat(*count) : "");
    }
}

void ButtonGifts::init() {
    graphic_->setPointerEnabled(false);
    button_ = make<ButtonWithTf>(graphic_->child<Clip>("btn"), LocaleManager::getString(LocalDef::MAIN_GIFTS));
    showGiftsCount(*graphic_, std::nullopt);
}

void ButtonGifts::postInit() {
    // The first number comes from the user's record; later ones are counted from the gift list
    // when GIFTS_UPDATED arrives.
    showGiftsCount(*graphic_, getModule<UserInfo>().GiftsCount);
    button_->setCallback([this] { onClick(); });
    addListener(&ButtonGifts::onMessage);
}

void ButtonGifts::remove() {
    button_->remove();
    Module::remove();
}

void ButtonGifts::onMessage(const Envelope& msg) {
    if (msg.is(MsgDef::GIFTS_UPDATED) && !isRemoved())
        showGiftsCount(*graphic_, countOf(getModule<GiftsInfo>().avalaibleGiftsArray));
}

void ButtonGifts::onClick() const {
    const UserInfo& user = getModule<UserInfo>();
    auto& windows = getModule<WindowsClientManager>();
    // The order decides: without a Facebook login the click only toggles the bottom slider, even
    // if gifts wait. After that, collecting comes before sending, so a user with 2 gifts and 5
    // friends gets the collect window.
    if (!getModule<FacebookManager>().loginSuccess())
        dispatch(SignalsDef::BOTTOM_SLIDER_TOGGLE);
    else if (user.GiftsCount > 0)
        windows.showWindow(WindowsClientManager::WIN_COLLECT_GIFTS);
    else if (user.NumOfFriends > 0)
        windows.showWindow(WindowsClientManager::WIN_CHOOSE_GIFTS);
    else
        windows.showAlert(WindowsClientManager::ALERT_NO_FRIENDS_TO_SEND_GIFTS);
}

} // namespace solvenna::lobby
