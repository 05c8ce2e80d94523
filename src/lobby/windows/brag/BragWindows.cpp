/*
 * Windows that turn a finished round into something to share. The two round-over windows parse the
 * game's report once, on construction, and keep the result; share() builds the headline, text and
 * picture around it and publishes them with the coupon. The free-spins sharing window publishes
 * nothing itself: its button leads on to the friend picker, unless the social network has to be
 * dealt with first.
 */
#include "lobby/windows/brag/BragWindows.h"

#include "lobby/def/ArtDef.h"
#include "lobby/iocomm/FacebookManager.h"
#include "lobby/sharedinfo/GamesInfo.h"
#include "lobby/sharedinfo/UserInfo.h"
#include "lobby/windows/GiftTypes.h"
#include "lobby/windows/WindowsClientManager.h"

namespace solvenna::lobby {

WindowBonusRoundOver::WindowBonusRoundOver(bool shade, const std::vector<std::string>& data)
    : SharingWindow(ArtDef::WINDOW_BONUS_ROUND_OVER, shade, LocalDef::ALERT_BONUS_ROUND_OVER_TITLE,
                    LocalDef::ALERT_BONUS_ROUND_OVER_MESSAGE_1),
      coupon_(CouponReport::from(data)) {}

// The coupon's figures date from construction, but the game's name and picture are looked up at
// the moment of sharing, so they follow whichever game is current then.
void WindowBonusRoundOver::share() {
    const auto& games = getModule<GamesInfo>();
    publishCoupon({.headline = LocaleManager::getString(LocalDef::MAIN_BONUS_END_CAPTION, coupon_.win),
                   .text = LocaleManager::getString(LocalDef::MAIN_BONUS_END_TEXT_1, playerName(),
                                                    games.getCurrentGameName(), coupon_.value),
                   .picture = games.getCurrentGameBonusWinImageURL(),
                   .source = PublishSourceID::BONUS_ROUND},
                  coupon_);
}

WindowFreeSpinsOver::WindowFreeSpinsOver(bool shade, const std::vector<std::string>& data)
    : SharingWindow(ArtDef::WINDOW_FREE_SPINS_OVER, shade, LocalDef::ALERT_FREE_SPINS_OVER_TITLE,
                    LocalDef::ALERT_FREE_SPINS_OVER_MESSAGE_1),
      coupon_(CouponReport::from(data)) {}

// Here the headline takes the coupon's limit, where the bonus window's headline takes the win. The
// win goes into the text instead, between the player's first name and the coupon's value.
void WindowFreeSpinsOver::share() {
    publishCoupon({.headline = LocaleManager::getString(LocalDef::MAIN_FREESPINS_END_CAPTION, coupon_.limit),
                   .text = LocaleManager::getString(LocalDef::MAIN_FREESPINS_END_TEXT_1,
                                                    getModule<UserInfo>().firstName(), coupon_.win, coupon_.value),
                   .picture = getModule<GamesInfo>().getCurrentGameSpinsWinImageURL(),
                   .source = PublishSourceID::BONUS_ROUND},
                  coupon_);
}

WindowShareFreeSpins::WindowShareFreeSpins(bool shade)
    : BaseWindowAnimated(ArtDef::WINDOW_SHARE_FREE_SPINS, shade, true) {}

// A false from the base is passed on, and neither the button nor the texts are set up.
bool WindowShareFreeSpins::initShowed() {
    if (!BaseWindowAnimated::initShowed())
        return false;
    addButton("btnSendSpins", LocalDef::BUTTON_SEND_FREE_SPINS, [this] { sendSpins(); });
    setTextByKey(TITLE_TF, LocalDef::ALERT_SHARE_FREE_SPINS_TITLE);
    setTextByKey("message1", LocalDef::ALERT_SHARE_FREE_SPINS_MESSAGE_1);
    setTextByKey("message2", LocalDef::ALERT_SHARE_FREE_SPINS_MESSAGE_2);
    return true;
}

void WindowShareFreeSpins::sendSpins() {
    // When this answers true the press ends here and the window stays open, so the player can
    // press again later.
    if (getModule<FacebookManager>().needFacebook())
        return;
    askToClose();
    // The gift type travels as the picker's data and tells it that this is a gift of free spins.
    windowsManager->showWindow(WindowNames::WIN_SELECT_FRIENDS_FOR_GIFTS, Value(GIFT_TYPE_5_SPINS));
}

} // namespace solvenna::lobby
