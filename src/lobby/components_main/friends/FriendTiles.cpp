#include "lobby/components_main/friends/FriendTiles.h"

#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/localization/constants/LocalDef.h"
#include "lobby/sounds/SoundList.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/utils/FormatString.h"
#include "lobby/windows/WindowsClientManager.h"
#include "platform/movie/Clip.h"

#include <algorithm>

namespace solvenna::lobby {

Friend::Friend(std::string id)
    : AvatarTile("user.FriendGraphic"),
      userId(std::move(id)),
      clock_(make<engine::BitmapTextField>(art().child<TextField>("clock.tfClock"))) {
    onClick(this, [this] { startGift(); });
    giftEnable();
}

void Friend::setGift(int seconds) {
    giftSeconds_ = seconds;
    seconds > 0 ? giftDisable() : giftEnable();
}

void Friend::giftDisable() {
    clock_->setText(FormatString::timeFromSeconds(giftSeconds_));
    showGiftState(false);
}

void Friend::showGiftState(bool canSend) {
    art().child("gift").setVisible(canSend);
    art().child("clock").setVisible(!canSend);
    setClickable(canSend);
}

void Friend::startGift() {
    dispatch(MsgDef::PLAY_SOUND, SoundList::SND_BUTTON_CLICK);
    getModule<ServerConnManager>().getGiftsRecievers({this, [this](const Value& ids) { onReceivers(ids); }});
}

// The tile knows of no cooldown, or it could not have been tapped, so the alert names no time.
void Friend::onReceivers(const Value& ids) const {
    auto& windows = getModule<WindowsClientManager>();
    const auto receivers = split(FormatString::removeSpaces(ids.text()), ",");
    if (std::count(receivers.begin(), receivers.end(), userId) == 0)
        windows.showWindow(WindowsClientManager::WIN_CHOOSE_GIFTS, Value(userId));
    else
        windows.showAlert(WindowsClientManager::ALERT_GIFT_SENT, Value(personName().empty() ? "User" : personName()),
                          WindowsClientManager::QUEUED);
}

LeaderBlank::LeaderBlank(std::string name, const std::string& pictureUrl, std::string friendId)
    : AvatarTile("user.LeaderBlankGraphic"),
      id(std::move(friendId)),
      btnInvite_(make<ButtonWithTf>(art().child<Clip>("btnInvite"), LocaleManager::getString(LocalDef::BUTTON_INVITE),
                                    [this] { invite(); })) {
    art().setPointerEnabled(false);
    art().child("photoContainer").setInputEnabled(false);
    setPersonName(std::move(name));
    setPic(pictureUrl);
}

void LeaderBlank::setInvited() {
    btnInvite_->setVisible(false);
}

void LeaderBlank::deactivate() {
    btnInvite_->remove();
    remove();
}

void LeaderBlank::invite() {
    const auto onAnswer = [this](const FacebookRequestResult& result) {
        if (result.success)
            setInvited();
    };
    getModule<FacebookManager>().inviteOneFriendDialog(id, {this, onAnswer});
}

} // namespace solvenna::lobby
