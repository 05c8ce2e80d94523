// Shows the lobby's windows and alerts by name, and runs and closes games.
#pragma once

#include "lobby/Framework.h"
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
    static constexpr std::string_view ALERT_COUPON_EXPIRED = "alertexpiredCoupon";

    virtual void showWindow(std::string_view name, const WindowData& data = {}, bool putToQueue = false,
                            bool shadeBackground = true);
    virtual void showAlert(std::string_view name, const WindowData& data = {}, bool putToQueue = false);
    virtual void closeCurrentAlert() {}
    virtual void showWait() {}
    virtual void hideWait() {}
    virtual void closeGame() {}

    /// The running slot game's id.
    virtual std::optional<int> gameIdRes() const { return {}; }
    bool gameRunning() const { return gameIdRes().has_value(); }
    /// The configuration path of the game that was last asked to run; empty before the first.
    virtual std::string getCurrentGameConfig() const { return {}; }

    /// From the moment a game or a clip game is shown until it has faded out.
    bool gameIsRunnig = false;
};

} // namespace solvenna::lobby
