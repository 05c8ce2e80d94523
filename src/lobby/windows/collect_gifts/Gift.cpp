/*
 * Turns taps on one gift row into requests, with the row's type, token and sender as the state
 * that the handlers read. The setters fill these in after construction, so they have to run before
 * a tap can do its work. Coins and deletion go straight to the server with callbacks made by the
 * window, which lead to a new list or put the rows back. Spins are handed to the window, since a
 * game has to be picked first.
 */
#include "lobby/windows/collect_gifts/Gift.h"

#include "lobby/Tweens.h"
#include "lobby/components/Label.h"
#include "lobby/def/ArtDef.h"
#include "lobby/def/MsgDef.h"
#include "lobby/iocomm/ServerConnManager.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/sounds/SoundList.h"
#include "lobby/ui/ButtonWithTf.h"
#include "lobby/windows/GiftTypes.h"
#include "lobby/windows/collect_gifts/WindowCollectGifts.h"
#include "lobby/windows/freegifts/GiftSending.h"

namespace solvenna::lobby::collect_gifts {

namespace {

constexpr Seconds FADE_TIME = 0.25s;
/// The server does not say what a gift is worth.
constexpr int SHOWN_AMOUNT = 50;

} // namespace

Gift::Gift(WindowCollectGifts& window)
    : AvatarTile(ArtDef::GIFT_GRAPHIC),
      window_(window),
      btnCollect_(make<ButtonWithTf>(art().child<Clip>("btnCollect"),
                                     LocaleManager::getString(LocalDef::BUTTON_COLLECT), [this] { collect(); })),
      btnGiftBack_(make<ButtonWithTf>(art().child<Clip>("btnGiftBack"),
                                      LocaleManager::getString(LocalDef::BUTTON_GIFT_BACK), [this] { giveBack(); })) {
    art().child("btnDelete").onClick(this, [this] { discard(); });
    on(EventKind::RemovedFromStage, this, [this] { remove(); });
}

void Gift::remove() {
    btnCollect_->remove();
    btnGiftBack_->remove();
    AvatarTile::remove();
}

// A type other than these two leaves the field as the art has it, and collect() then does nothing
// for that row.
void Gift::setGiftType(std::string type) {
    type_ = std::move(type);
    auto* field = art().find<TextField>("tfType");
    if (type_ == GIFT_TYPE_5_CREDITS)
        Label::fill(field,
                    LocaleManager::getString(LocalDef::MAIN_GIFT_COINS_TEXT, concat(UserInfo::currency, SHOWN_AMOUNT)));
    else if (type_ == GIFT_TYPE_5_SPINS)
        Label::fill(field, LocaleManager::getString(LocalDef::MAIN_GIFT_SPINS_TEXT));
}

void Gift::collect() {
    if (type_ == GIFT_TYPE_5_CREDITS)
        collectCoins();
    else if (type_ == GIFT_TYPE_5_SPINS)
        window_->giftSpinsCollectHandler(token_);
}

void Gift::collectCoins() {
    // Stops a second tap from sending the same token again. Nothing here turns input back on:
    // after a refusal the window builds new rows, which take input from the start.
    setInputEnabled(false);
    window_->giftCreditsStartCollectHandler();
    auto& server = getModule<ServerConnManager>();
    // The server owns the fade and the refresh after it, so the coins show even if the row goes first.
    const auto onReply = [&server, row = Weak<Gift>(this), refresh = window_->refreshCallback()](const Value& result) {
        if (result != GIFT_ACCEPTED)
            return;
        // With the row still there, the refresh waits for the 0.25 s fade to end. Without it there
        // is nothing to fade, so the refresh runs at once.
        if (row)
            tween(server, row, FADE_TIME).alpha(0).linear().then(refresh);
        else
            refresh();
    };
    server.updateGiftStatus(token_, "", {server, onReply}, window_->refusalCallback());
    server.getUserInfoSecond();
}

void Gift::giveBack() {
    offerGift(*this, senderId_, personName());
}

void Gift::discard() {
    dispatch(MsgDef::PLAY_SOUND, SoundList::SND_BUTTON_CLICK);
    setInputEnabled(false);
    getModule<ServerConnManager>().deleteGift(token_, window_->refreshCallback(), window_->refusalCallback());
    // The wait icon and the drag lock last until showGifts() runs again with gifts left to show.
    window_->giftDeleteHandler();
}

} // namespace solvenna::lobby::collect_gifts
