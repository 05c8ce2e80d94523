// The names by which windows and alerts are asked for, each with the data that it takes. They are also reached as
// WindowsClientManager::NAME.
#pragma once

#include <string_view>

namespace solvenna::lobby {

struct WindowNames {
    // The shop.
    static constexpr std::string_view WIN_BUY_COINS = "buyLoadableCoins";
    static constexpr std::string_view WIN_BUY_ROTATIONS = "buyLoadableRotations";
    /// A PromoVO.
    static constexpr std::string_view WIN_PROMO_LOADABLE = "DynamicPromo";
    static constexpr std::string_view WIN_RUN_OUT_COINS = "runOutCoins";
    static constexpr std::string_view WIN_ZERO_COINS = "ZeroCoins";
    static constexpr std::string_view WIN_SELECT_PAYMENT_METHOD = "SelectPaymentGraphic";

    // Gifts, coupons and friends.
    /// A friend's id, or nothing.
    static constexpr std::string_view WIN_CHOOSE_GIFTS = "chooseGifts";
    static constexpr std::string_view WIN_COLLECT_GIFTS = "CollectGifts";
    /// The gift's token.
    static constexpr std::string_view WIN_SELECT_GAME_TO_COLLECT_GIFT = "CollectGiftsNew";
    /// The coupon's id.
    static constexpr std::string_view WIN_SELECT_GAME_FOR_REDEEM_SPINS_COUPON = "SelectGame";
    static constexpr std::string_view WIN_GIFT_FREE_SPINS = "GiftFreeSpinsRun";
    static constexpr std::string_view WIN_COUPON_ACTIVATE = "WinCouponActivate";
    /// "CREDITS" or "SPINS".
    static constexpr std::string_view WIN_SELECT_FRIENDS_FOR_GIFTS = "SelectFriendsForGifts";
    static constexpr std::string_view WIN_INVITE_MORE_FRIENDS = "InviteMoreFriends";
    static constexpr std::string_view WIN_LEADERBOARD = "leaderboard";

    // The player's progress.
    /// The list of a coupon's fields, or nothing.
    static constexpr std::string_view WIN_NEW_LEVEL = "winNewLevel";
    /// The game's id.
    static constexpr std::string_view WIN_NEW_GAME_UNLOCKED = "NewGameUnlocked";
    static constexpr std::string_view WIN_WELCOME_BONUS = "WelcomeBonus";
    static constexpr std::string_view CONNECT_FACEBOOK_POPUP = "ConnectFacebookPopup";

    // Wins. The first three take the game's report as one text, the next two the list of its fields.
    static constexpr std::string_view WIN_BIG_WIN = "BigWin";
    static constexpr std::string_view WIN_EXTRA_BIG_WIN = "ExtraBigWin";
    static constexpr std::string_view WIN_MEGA_BIG_WIN = "MegaBigWin";
    static constexpr std::string_view WIN_BONUS_ROUND_OVER = "BragBonusRound";
    static constexpr std::string_view WIN_FREE_SPINS_OVER = "FreeSpinsCoupon";
    static constexpr std::string_view WIN_SHARE_FREESPINS = "freeSpinsBrag";
    /// The address of the badge's picture.
    static constexpr std::string_view WIN_BADGE_FIVEINROW = "badgeFiveInRow";

    // Options.
    static constexpr std::string_view WIN_PAYTABLE = "WinPaytable";
    static constexpr std::string_view WIN_REMOVE_INFO = "WinRemoveInfo";
    static constexpr std::string_view WIN_APP_SETTINGS = "WinOptions";
    static constexpr std::string_view WIN_GAME_OPTIONS = "WinGameOptions";
    static constexpr std::string_view WIN_CHANGE_LANGUAGE = "WinChangeLanguage";

    // These open nothing.
    static constexpr std::string_view WIN_MYACCOUNT = "myAccount";
    static constexpr std::string_view WIN_SPECIAL_PROMOS = "SpecialPromos";
    static constexpr std::string_view WIN_BADGE_WIN_PAYLINE = "badgeWonPayLine";
    static constexpr std::string_view COUPONE_FIRST_WIN = "couponeFirstWin";
    static constexpr std::string_view ALERT_REPORT_ERROR = "alertreportError";

    // Alerts.
    static constexpr std::string_view ALERT_CONNECTION_LOST = "alertconnectionLost";
    static constexpr std::string_view ALERT_NO_CONNECTION = "alertnoConnection";
    static constexpr std::string_view ALERT_MAINTENANCE = "alertalertMaintenance";
    static constexpr std::string_view ALERT_MONEY_ERROR = "alertMoneyError";
    static constexpr std::string_view ALERT_UPDATE_APP = "alertupdateApp";
    /// The message.
    static constexpr std::string_view ALERT_CASUAL = "alertcasualAlert";
    static constexpr std::string_view ALERT_CASUAL_CONNECT = "alertcasualAlertConnect";
    /// A PromptData.
    static constexpr std::string_view ALERT_PROMPT = "alertPrompt";
    /// The friend's name, or an object with `name` and `time`.
    static constexpr std::string_view ALERT_GIFT_SENT = "alertgiftWasSent";
    static constexpr std::string_view ALERT_GIFTS_ALREADY_SENT_TO_ALL = "alertyouSentFreeGiftsToAllFriendsToday";
    static constexpr std::string_view ALERT_NO_FRIENDS_TO_SEND_GIFTS = "alertnoFriendToSendGifts";
    /// A CoinsPriceVO.
    static constexpr std::string_view ALERT_CREDITS_PURCHASE_SUCCESS = "alertcreditsPurchasedOK";
    static constexpr std::string_view ALERT_REDEEME_COUPON_ERROR = "alertredeemCouponError";
    /// The coupon's value.
    static constexpr std::string_view ALERT_COUPON_REDEEMED_SUCCESSFULLY = "alertredeemeCouponSuccess";
    static constexpr std::string_view ALERT_COUPON_EXPIRED = "alertexpiredCoupon";

    // The bubbling events by which they ask to be closed.
    static constexpr std::string_view EVENT_CLOSE_WINDOW = "closeWindowEvent";
    static constexpr std::string_view EVENT_CLOSE_ALERT = "closeAlertEvent";
};

} // namespace solvenna::lobby
