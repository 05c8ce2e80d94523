// Shows the lobby's windows and alerts by name, and runs and closes games.
#pragma once

#include "lobby/Framework.h"
#include "lobby/components_main/game_window/ClipGame.h"
#include "lobby/windows/WindowData.h"

#include <optional>

namespace solvenna::lobby {

/// The operations that the lobby's core calls are virtual, so that its tests can put a recorder in this module's place.
class WindowsClientManager : public Module {
public:
    static constexpr std::string_view WIN_BUY_COINS = "buyLoadableCoins";
    static constexpr std::string_view WIN_BUY_ROTATIONS = "buyLoadableRotations";
    static constexpr std::string_view WIN_PROMO_LOADABLE = "DynamicPromo";
    static constexpr std::string_view WIN_SELECT_GAME_FOR_REDEEM_SPINS_COUPON = "SelectGame";
    static constexpr std::string_view WIN_NEW_GAME_UNLOCKED = "NewGameUnlocked";
    static constexpr std::string_view WIN_WELCOME_BONUS = "WelcomeBonus";
    static constexpr std::string_view WIN_RUN_OUT_COINS = "runOutCoins";
    static constexpr std::string_view WIN_ZERO_COINS = "ZeroCoins";
    static constexpr std::string_view WIN_CHOOSE_GIFTS = "chooseGifts";
    static constexpr std::string_view WIN_COLLECT_GIFTS = "CollectGifts";
    static constexpr std::string_view WIN_GIFT_FREE_SPINS = "GiftFreeSpinsRun";
    static constexpr std::string_view WIN_COUPON_ACTIVATE = "WinCouponActivate";
    static constexpr std::string_view WIN_INVITE_MORE_FRIENDS = "InviteMoreFriends";
    static constexpr std::string_view WIN_LEADERBOARD = "leaderboard";
    static constexpr std::string_view WIN_NEW_LEVEL = "winNewLevel";
    static constexpr std::string_view WIN_BIG_WIN = "BigWin";
    static constexpr std::string_view WIN_EXTRA_BIG_WIN = "ExtraBigWin";
    static constexpr std::string_view WIN_MEGA_BIG_WIN = "MegaBigWin";
    static constexpr std::string_view WIN_BONUS_ROUND_OVER = "BragBonusRound";
    static constexpr std::string_view WIN_FREE_SPINS_OVER = "FreeSpinsCoupon";
    static constexpr std::string_view WIN_SHARE_FREESPINS = "freeSpinsBrag";
    static constexpr std::string_view WIN_BADGE_FIVEINROW = "badgeFiveInRow";
    static constexpr std::string_view WIN_PAYTABLE = "WinPaytable";
    static constexpr std::string_view WIN_APP_SETTINGS = "WinOptions";
    static constexpr std::string_view WIN_GAME_OPTIONS = "WinGameOptions";
    static constexpr std::string_view WIN_MYACCOUNT = "myAccount";
    static constexpr std::string_view WIN_SPECIAL_PROMOS = "SpecialPromos";
    static constexpr std::string_view WIN_BADGE_WIN_PAYLINE = "badgeWonPayLine";
    static constexpr std::string_view CONNECT_FACEBOOK_POPUP = "ConnectFacebookPopup";

    static constexpr std::string_view ALERT_CONNECTION_LOST = "alertconnectionLost";
    static constexpr std::string_view ALERT_NO_CONNECTION = "alertnoConnection";
    static constexpr std::string_view ALERT_MAINTENANCE = "alertalertMaintenance";
    static constexpr std::string_view ALERT_UPDATE_APP = "alertupdateApp";
    static constexpr std::string_view ALERT_CASUAL = "alertcasualAlert";
    static constexpr std::string_view ALERT_CASUAL_CONNECT = "alertcasualAlertConnect";
    static constexpr std::string_view ALERT_PROMPT = "alertPrompt";
    static constexpr std::string_view ALERT_REDEEME_COUPON_ERROR = "alertredeemCouponError";
    static constexpr std::string_view ALERT_COUPON_REDEEMED_SUCCESSFULLY = "alertredeemeCouponSuccess";
    static constexpr std::string_view ALERT_GIFT_SENT = "alertgiftWasSent";
    static constexpr std::string_view ALERT_MONEY_ERROR = "alertMoneyError";
    static constexpr std::string_view ALERT_NO_FRIENDS_TO_SEND_GIFTS = "alertnoFriendToSendGifts";
    static constexpr std::string_view ALERT_COUPON_EXPIRED = "alertexpiredCoupon";

    virtual void showWindow(std::string_view name, const WindowData& data = {}, bool putToQueue = false,
                            bool shadeBackground = true);
    virtual void showAlert(std::string_view name, const WindowData& data = {}, bool putToQueue = false);
    virtual void closeCurrentAlert() {}
    virtual void showWait() {}
    virtual void hideWait() {}
    virtual void closeCurrentWindow() {}
    virtual void enableMouseLock() {}
    virtual void disableMouseLock() {}
    /// Whether a window of that class waits in the queue.
    template <class Window>
    bool haveWindows() const {
        return entityengine::firstOfClass<Window>(windowQueue_) != nullptr;
    }

    virtual void runGame(int /*gameId*/) {}
    virtual void runMovieClip(const ClipGameClass& /*mcClass*/) {}
    virtual void bonusOrFreeSpinsControlsLock() {}
    virtual void bonusOrFreeSpinsControlsUnLock() {}
    virtual void closeGame() {}

    /// The running slot game's id.
    virtual std::optional<int> gameIdRes() const { return {}; }
    bool gameRunning() const { return gameIdRes().has_value(); }
    /// The configuration path of the game that was last asked to run; empty before the first.
    virtual std::string getCurrentGameConfig() const { return {}; }

    /// From the moment a game or a clip game is shown until it has faded out.
    bool gameIsRunnig = false;
    /// From the acceptance of a gift until its free spins have ended.
    bool giftFreeSpins = false;

protected:
    std::vector<Ref<DisplayObject>> windowQueue_;
};

} // namespace solvenna::lobby
