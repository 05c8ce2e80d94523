// The class names of the art that the application carries. They are also reached as ResourcesManager::NAME.
#pragma once

#include <string_view>

namespace solvenna::lobby {

// The compiler checks a constant's name but not its text, so a misspelt value still builds. The
// views point at string literals and stay valid for the whole run, so they can be stored without
// copying.
struct ArtDef {
    static constexpr std::string_view STAR_GRAPHIC = "StarGraphic";
    static constexpr std::string_view BLUE_SPLASH_GRAPHIC = "windows.BlueSplashGraphic";
    // Dots separate nested packages, and the last part is the class.
    static constexpr std::string_view COMBO_BOX_POSITION_GRAPHIC = "components.combo_box.ComboBoxPositionGraphic";
    static constexpr std::string_view GIFT_GRAPHIC = "windows.collect_gifts.GiftGraphic";
    static constexpr std::string_view BADGE_GRAPHIC = "windows.my_account.BadgeGraphic";
    // This and the next name have no package in front, unlike most of their neighbours.
    static constexpr std::string_view SELECT_FRIENDS_ITEM = "SelectFriendsItemGraphic";
    static constexpr std::string_view UN_SELECT_FRIENDS_ITEM = "UnSelectFriendsItemGraphic";
    // The class part begins with a small letter, unlike the other class names here. Keep the
    // spelling as it is.
    static constexpr std::string_view JACKPOT_WINNER = "windows.leaderboard.jackpotWinnerGraphic";
    /// A content file, not a class; it takes the movies' file ending.
    static constexpr std::string_view LEADER_GRAPHIC = "windows/leader";
    static constexpr std::string_view ALERT_MAINTENANCE_GRAPHIC = "windows.AlertMaintenanceGraphic";
    static constexpr std::string_view ALERT_CONNECTION_LOST_GRAPHIC = "windows.alerts.AlertConnectionLostGraphic";
    static constexpr std::string_view ALERT_NO_CONNECTION_GRAPHIC = "windows.alerts.AlertNoConnectionGraphic";
    // The class name leaves out the credits. Several constants differ from their values like this,
    // so search the art by the value and the code by the constant.
    static constexpr std::string_view ALERT_CREDITS_PURCHASED_SUCCESSFULLY =
        "windows.alerts.AlertPurchasedSuccessfully";
    static constexpr std::string_view ALERT_COUPON_REDEEMED_ERROR = "windows.alerts.AlertCouponRedeemedError";
    static constexpr std::string_view ALERT_COUPON_HAS_EXPIRED = "windows.alerts.AlertCouponExpired";
    static constexpr std::string_view ALERT_COMMON_GRAPHIC = "windows.alerts.AlertCommon";
    static constexpr std::string_view ALERT_PROMPT_GRAPHIC = "windows.alerts.AlertPrompt";
    static constexpr std::string_view ALERT_COMMON_CONNECT_GRAPHIC = "windows.alerts.AlertConnect";
    // For the case where nobody is left to send to; the next constant is for a single recipient.
    static constexpr std::string_view ALERT_ALL_GIFTS_ALREADY_SENT_TO_ALL_USERS = "windows.alerts.AlertAllSent";
    static constexpr std::string_view ALERT_GIFT_ALREADY_SENT_TO_USER = "windows.alerts.AlertGiftSent";
    static constexpr std::string_view ALERT_COUPON_REDEEMED_SUCCESSFULLY = "windows.alerts.AlertCouponSuccess";
    static constexpr std::string_view ALERT_NO_FRIENDS_TO_SEND_GIFTS = "windows.alerts.AlertNoFriends";
    static constexpr std::string_view WINDOW_SELECT_PAYMENT = "windows.WindowSelectPaymentGraphic";
    // Has the same value as WINDOW_LOADING, so a change of the class must be made in both.
    static constexpr std::string_view WINDOW_LOADING_CLASS = "windows.WindowLoadableGraphic";
    static constexpr std::string_view WINDOW_LOADING = "windows.WindowLoadableGraphic";
    static constexpr std::string_view WINDOW_POST_SCREEN = "windows.WindowPostScreenGraphic";
    // Shares its class with WINDOW_INVITE_MORE_FRIENDS: a change to that art shows under both
    // names.
    static constexpr std::string_view WINDOW_SELECT_FRIENDS_FOR_GIFTS = "windows.WindowInviteMoreFriendsGraphic";
    static constexpr std::string_view WINDOW_INVITE_MORE_FRIENDS = "windows.WindowInviteMoreFriendsGraphic";
    // The WINDOW_ prefix does not tell the package. This one lies in windows.alerts, while
    // WINDOW_BUY_COINS lies directly in windows.
    static constexpr std::string_view WINDOW_BADGE_FIVE_IN_A_ROW = "windows.alerts.AlertFiveInRowGraphic";
    static constexpr std::string_view WINDOW_SHARE_FREE_SPINS = "windows.alerts.AlertShareFreeSpins";
    static constexpr std::string_view WINDOW_BUY_COINS = "windows.WindowBuyCoinsGraphic";
    static constexpr std::string_view WINDOW_CHOOSE_GIFTS = "windows.alerts.AlertChooseGiftsGraphic";
    static constexpr std::string_view WINDOW_FREE_SPINS_GIFT_RUN = "windows.alerts.AlertGiftRunGraphic";
    static constexpr std::string_view WINDOW_LEADER_BOARD = "windows.WindowLeaderboardGraphic";
    static constexpr std::string_view WINDOW_NEW_LEVEL = "windows.alerts.AlertNewLevelGraphic";
    static constexpr std::string_view WINDOW_RUN_OUT_COINS = "windows.alerts.AlertRunOutCoinsGraphic";
    static constexpr std::string_view WINDOW_ZERO_COINS = "windows.alerts.AlertZeroCoinsGraphic";
    // Big, mega and extra big wins have a class each; the extra one stands further down.
    static constexpr std::string_view WINDOW_BIG_WIN = "windows.alerts.AlertBigWinGraphic";
    static constexpr std::string_view WINDOW_MEGA_BIG_WIN = "windows.alerts.AlertMegaBigWinGraphic";
    static constexpr std::string_view WINDOW_WELCOME_BONUS = "windows.alerts.AlertWelcomeBonusGraphic";
    // The application's settings use WindowOptionsGraphic and a game's options use
    // WindowGameOptionsGraphic, two values that are easily mixed up.
    static constexpr std::string_view WINDOW_APP_SETTINGS = "windows.WindowOptionsGraphic";
    static constexpr std::string_view WINDOW_GAME_OPTIONS = "windows.WindowGameOptionsGraphic";
    static constexpr std::string_view WINDOW_GAME_PAYTABLE = "windows.WindowPaytableGraphic";
    static constexpr std::string_view WINDOW_FACEBOOK_CONNECT = "windows.WindowFacebookConnectGraphic";
    // This value and the next have no Graphic ending, so the ending cannot be added by rule to
    // build a class name.
    static constexpr std::string_view WINDOW_BONUS_ROUND_OVER = "windows.alerts.AlertBonusRoundOver";
    static constexpr std::string_view WINDOW_FREE_SPINS_OVER = "windows.alerts.AlertFreeSpinsOver";
    static constexpr std::string_view WINDOW_COLLECT_GIFTS = "windows.WindowCollectGiftsGraphic";
    // Collecting a gift and redeeming spins use one class, so the art alone does not tell which of
    // the two opened the window.
    static constexpr std::string_view WINDOW_SELECT_GAME_TO_COLLECT_GIFT = "windows.WindowSelectGameGraphic";
    static constexpr std::string_view WINDOW_SELECT_GAME_FOR_REDEEM_SPINS = "windows.WindowSelectGameGraphic";
    static constexpr std::string_view WINDOW_EXTRA_BIG_WIN = "windows.alerts.AlertExtraBigWinGraphic";
    static constexpr std::string_view WINDOW_NEW_GAME_UNLOCKED = "windows.alerts.AlertNewGameUnlockedGraphic";
    static constexpr std::string_view WINDOW_COUPON_ACTIVATE = "windows.alerts.AlertCouponActivateGraphic";
    // The art is named after saving memory, not after removing a game.
    static constexpr std::string_view WINDOW_REMOVE_GAME = "windows.alerts.AlertSaveMemory";
    static constexpr std::string_view WINDOW_BUY_ROTATIONS = "windows.WindowBuyRotationsGraphic";
    static constexpr std::string_view WINDOW_CHANGE_LANGUAGE = "windows.WindowChangeLanguageGraphic";
};

} // namespace solvenna::lobby
