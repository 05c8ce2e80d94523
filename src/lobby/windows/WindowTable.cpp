/*
 * Maps the name of a window or an alert to a function that builds it. Each row of the two tables
 * names a class and, if its constructor wants one, the type of its argument. The templates turn
 * that into a plain function which takes the loose WindowData and converts it. The manager looks a
 * name up, calls the row's build function and reads the row's other fields to decide how the
 * window appears. Nothing is built until then, and the rows themselves never change.
 */
#include "lobby/windows/WindowTable.h"

#include "lobby/sounds/SoundList.h"
#include "lobby/windows/WindowNames.h"
#include "lobby/windows/alerts/Alerts.h"
#include "lobby/windows/badges/WindowBadgeFiveInARow.h"
#include "lobby/windows/brag/BragWindows.h"
#include "lobby/windows/buy_coins/ShopWindows.h"
#include "lobby/windows/collect_gifts/GamePickers.h"
#include "lobby/windows/collect_gifts/WindowCollectGifts.h"
#include "lobby/windows/collect_gifts/WindowCouponActivate.h"
#include "lobby/windows/freegifts/WindowChooseGifts.h"
#include "lobby/windows/freegifts/WindowFreeSpinsGiftRun.h"
#include "lobby/windows/invite_friends/WindowInviteMoreFriends.h"
#include "lobby/windows/language/WindowChangeLanguage.h"
#include "lobby/windows/leaderboard/WindowLeaderboard.h"
#include "lobby/windows/options/WindowAppSettings.h"
#include "lobby/windows/options/WindowGameOptions.h"
#include "lobby/windows/options/WindowPaytable.h"
#include "lobby/windows/options/WindowRemoveGame.h"
#include "lobby/windows/progress/GreetingWindows.h"
#include "lobby/windows/progress/WindowNewGameUnlocked.h"
#include "lobby/windows/progress/WindowNewLevel.h"
#include "lobby/windows/run_out_coins/OutOfCoinsWindows.h"
#include "lobby/windows/select_friends/WindowSelectFriendsForGifts.h"
#include "lobby/windows/simple_loadable/WindowPromoLoadable.h"
#include "lobby/windows/special_win/WindowSpecialWinBase.h"

namespace solvenna::lobby {

namespace {

using Name = WindowNames;
using Text = std::string;
using Fields = std::vector<std::string>;

// A short name for the sound that the rows for wins, a new level, a new game and the welcome bonus
// share.
constexpr std::string_view FANFARE = SoundList::SND_WIN;

/// The data as a constructor takes it. Data of another kind arrives empty.
template <class Argument>
Argument convert(const WindowData& data) {
    // The type that the constructor wants picks the branch, and only that branch is compiled. A
    // row with int reads a Value as a number, while one with PromoVO takes the PromoVO itself. If
    // such a row is opened with a text, dataAs finds no PromoVO and the window gets an empty one.
    // WindowData needs its own branch before the last, because the variant is not one of its own
    // alternatives and std::get_if would not compile for it.
    if constexpr (std::is_same_v<Argument, Text>)
        return dataAs<Value>(data).text();
    else if constexpr (std::is_same_v<Argument, int>)
        return dataAs<Value>(data).integer();
    else if constexpr (std::is_same_v<Argument, Fields>)
        return dataAs<Value>(data).texts();
    else if constexpr (std::is_same_v<Argument, WindowData>)
        return data;
    else
        return dataAs<Argument>(data);
}

/// A window's constructor takes the shade flag, and then the argument if one is named.
template <class Window, class... Argument>
Ref<BaseWindow> window(bool shade, [[maybe_unused]] const WindowData& data) {
    // The pack holds the types that the row names. window<WindowBuyCoins> calls make with the
    // shade flag alone, and window<WindowNewLevel, Fields> adds the list of fields. Without an
    // argument the data is not read, hence the maybe_unused.
    return make<Window>(shade, convert<Argument>(data)...);
}

// Returns the base type, so that each alert's function has the one signature that AlertKind::build
// can point to. There is no shade flag, because displayAlert shows the alerts' own shade.
template <class Alert, class... Argument>
Ref<BaseAlert> alert([[maybe_unused]] const WindowData& data) {
    return make<Alert>(convert<Argument>(data)...);
}

// A row without field names gives the name, the function and perhaps the sound, in the order of
// WindowKind. Rows that set a flag name their fields. The type in the template has to fit the data
// that callers pass under that name, as the compiler cannot check it: a wrong one gives the window
// empty data. The manager keeps pointers to these rows in its queues, which works because the
// table lasts as long as the program.
constexpr WindowKind WINDOWS[] = {
    {Name::WIN_BUY_COINS, window<WindowBuyCoins>},
    {Name::WIN_BUY_ROTATIONS, window<WindowBuyRotations>},
    {Name::WIN_PROMO_LOADABLE, window<WindowPromoLoadable, PromoVO>},
    {Name::WIN_RUN_OUT_COINS, window<WindowRunOutCoins>, SoundList::SND_ALERT_SHOW},
    {Name::WIN_ZERO_COINS, window<WindowZeroCoins>},
    {Name::WIN_SELECT_PAYMENT_METHOD, window<WindowSelectPaymentMethod, Value>},
    {Name::WIN_CHOOSE_GIFTS, window<WindowChooseGifts, Text>},
    {Name::WIN_COLLECT_GIFTS, window<WindowCollectGifts>},
    {.name = Name::WIN_SELECT_GAME_TO_COLLECT_GIFT,
     .build = window<WindowSelectGameToCollectGift, Text>,
     .needsLobby = true},
    {.name = Name::WIN_SELECT_GAME_FOR_REDEEM_SPINS_COUPON,
     .build = window<WindowSelectGameForRedeemSpins, Text>,
     .needsLobby = true},
    {.name = Name::WIN_GIFT_FREE_SPINS, .build = window<WindowFreeSpinsGiftRun>, .announced = true},
    {Name::WIN_COUPON_ACTIVATE, window<WindowCouponActivate>},
    {Name::WIN_SELECT_FRIENDS_FOR_GIFTS, window<WindowSelectFriendsForGifts, Text>},
    {Name::WIN_INVITE_MORE_FRIENDS, window<WindowInviteMoreFriends>},
    {Name::WIN_LEADERBOARD, window<WindowLeaderboard>},

    {Name::WIN_NEW_LEVEL, window<WindowNewLevel, Fields>, FANFARE},
    {.name = Name::WIN_NEW_GAME_UNLOCKED,
     .build = window<WindowNewGameUnlocked, int>,
     .sound = FANFARE,
     .announced = true},
    {Name::WIN_WELCOME_BONUS, window<WindowWelcomeBonus>, FANFARE},
    {Name::CONNECT_FACEBOOK_POPUP, window<WindowFacebookConnect>},

    {Name::WIN_BIG_WIN, window<WindowBigWin, Text>, FANFARE},
    {Name::WIN_EXTRA_BIG_WIN, window<WindowExtraBigWin, Text>, FANFARE},
    {Name::WIN_MEGA_BIG_WIN, window<WindowMegaBigWin, Text>, FANFARE},
    {Name::WIN_BONUS_ROUND_OVER, window<WindowBonusRoundOver, Fields>},
    {Name::WIN_FREE_SPINS_OVER, window<WindowFreeSpinsOver, Fields>},
    {Name::WIN_SHARE_FREESPINS, window<WindowShareFreeSpins>},
    {Name::WIN_BADGE_FIVEINROW, window<WindowBadgeFiveInARow, Text>},

    {Name::WIN_PAYTABLE, window<WindowPaytable>},
    {Name::WIN_REMOVE_INFO, window<WindowRemoveGame>},
    {Name::WIN_APP_SETTINGS, window<WindowAppSettings>},
    {Name::WIN_GAME_OPTIONS, window<WindowGameOptions>},
    {Name::WIN_CHANGE_LANGUAGE, window<WindowChangeLanguage>},
};

// The rows need no sound, since displayAlert plays the same one for each alert. Those for a lost
// or missing connection are reached through reportLostConnection, which passes no data, so their
// constructors take none.
constexpr AlertKind ALERTS[] = {
    {Name::ALERT_CASUAL, alert<AlertCommon, Text>},
    {Name::ALERT_MONEY_ERROR, alert<AlertMoneyError>},
    {Name::ALERT_UPDATE_APP, alert<AlertUpdateApp>},
    {Name::ALERT_CASUAL_CONNECT, alert<AlertCommonConnect>},
    {Name::ALERT_PROMPT, alert<AlertPrompt, PromptData>},
    {Name::ALERT_CONNECTION_LOST, alert<AlertConnectionLost>},
    {Name::ALERT_NO_CONNECTION, alert<AlertNoConnection>},
    {Name::ALERT_MAINTENANCE, alert<AlertMaintenance>},
    {Name::ALERT_COUPON_EXPIRED, alert<AlertCouponHasExpired>},
    {Name::ALERT_REDEEME_COUPON_ERROR, alert<AlertCouponRedeemedError>},
    {Name::ALERT_COUPON_REDEEMED_SUCCESSFULLY, alert<AlertCouponRedeemedSuccessfully, Text>},
    {Name::ALERT_CREDITS_PURCHASE_SUCCESS, alert<AlertCreditsPurchasedSuccessfully, CoinsPriceVO>},
    {Name::ALERT_GIFT_SENT, alert<AlertGiftAlreadySentToUser, Value>},
    {Name::ALERT_GIFTS_ALREADY_SENT_TO_ALL, alert<AlertAllGiftsAlreadySentToAllUsers>},
    {Name::ALERT_NO_FRIENDS_TO_SEND_GIFTS, alert<AlertNoFriendsToSendGifts>},
};

// Taking the array by reference lets the compiler work out its length, so one search serves both
// tables. The names are compared exactly, including upper and lower case, and the first match
// wins.
template <class Kind, std::size_t COUNT>
const Kind* findIn(const Kind (&table)[COUNT], std::string_view name) {
    // The loop variable has to stay a reference: its address is returned, and that of a copy would
    // be invalid after the loop.
    for (const Kind& kind : table)
        if (kind.name == name)
            return &kind;
    return nullptr;
}

} // namespace

// Looks at windows only, so the name of an alert gives null here.
// WindowsClientManager::isWindowName rests on that.
const WindowKind* findWindowKind(std::string_view name) {
    return findIn(WINDOWS, name);
}

// On null, buildAlert returns an empty alert and nothing is put up.
const AlertKind* findAlertKind(std::string_view name) {
    return findIn(ALERTS, name);
}

} // namespace solvenna::lobby
