/*
 * Runs the two kinds of tile that stand for people. One switches its art between a gift sign and a
 * countdown, by the seconds it is given; the other opens an invitation dialog and hides its button
 * once that succeeds. Neither counts time itself: the countdown moves only when setGift() is
 * called again.
 */
#include "lobby/components_main/friends/FriendTiles.h"

#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/localization/LocaleManager.h"
#include "lobby/localization/constants/LocalDef.h"
#include "lobby/sounds/SoundList.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/utils/FormatString.h"
#include "lobby/windows/freegifts/GiftSending.h"
#include "platform/movie/Clip.h"

namespace solvenna::lobby {

Friend::Friend(std::string id)
    : AvatarTile("user.FriendGraphic"),
      userId(std::move(id)),
      clock_(make<BitmapTextField>(art().child<TextField>("clock.tfClock"))) {
    onClick(this, [this] { startGift(); });
    giftEnable();
}

void Friend::setGift(int seconds) {
    // Stored before the choice below, because giftDisable() prints this field. With 90 the clock
    // shows and taps are off; 0 or a negative number brings the gift back.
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
    offerGift(*this, userId, personName());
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
    // Only a successful answer hides the button, so after a failed one the player can press it
    // again.
    const auto onAnswer = [this](const FacebookRequestResult& result) {
        if (result.success)
            setInvited();
    };
    getModule<FacebookManager>().inviteOneFriendDialog(id, {this, onAnswer});
}

} // namespace solvenna::lobby
