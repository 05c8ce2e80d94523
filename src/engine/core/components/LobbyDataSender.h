// Sends the engine's events to the lobby; ClientReceiveMsgVO describes them. The lobby hears of each at once, and may
// unload the game in reply. A module, or a part of one, names itself as the sender, so that what it would still send
// after its removal goes nowhere:
//
//     LobbyDataSender::sendUpBonusOrFreeSpinsEnd(this);
#pragma once

#include "engine/core/components/Coupon.h"
#include "platform/core/Scope.h"

#include <string_view>

namespace solvenna {
class DisplayObject;
}

namespace solvenna::engine {

class LobbyDataSender {
public:
    static constexpr double SESSION_BALANCE = -1;

    /// Names the object on which the running game's events are raised. Before this, and after `dectroy`, they are lost.
    static void bind(DisplayObject& root);
    static void dectroy();

    /// The session's balance, level, experience, win and full bet.
    static void sendUpCommonInfo();
    static void sendUpBalanceInfo(double balance = SESSION_BALANCE);
    static void sendOpenFreeSpins();
    static void sendOpenBonus();
    static void sendUpBonusOrFreeSpinsBegin();
    static void sendUpBonusOrFreeSpinsEnd();
    static void sendUpGiftFreeSpinsRun();
    static void sendUpGiftFreeSpinsStartSpin();
    static void sendUpFreeSpinsFinished();
    static void sendUpFreeSpinsCoupon(double win, const Coupon& coupon);
    static void sendUpBonusGameFinished(double win, const Coupon& coupon);
    static void sendUpBigWin(double win, const Coupon& coupon, bool canDouble);
    static void sendUpExtraBigWin(double win, const Coupon& coupon, bool canDouble);
    static void sendUpMegaBigWin(double win, const Coupon& coupon, bool canDouble);
    static void sendUpJackPotWon(double win);
    static void sendUpBadges(const std::string& badges);
    /// The kind is "new_level" or "badge".
    static void sendUpCoupon(std::string_view kind, const Coupon& coupon);
    static void sendUpRunOutCoins();
    static void sendUpNoCoins();
    static void sendUpBuyCoinsOrReduceBet();
    static void sendUpMoneyError();
    static void sendUpError(const std::string& text);
    static void sendOpenGameOptions();
    static void sendShowFeatureBtn(bool visible);
    static void sendShowFeatureAni();
    static void sendGameParams(const Value& params);
    static void sendGameInitialized();
    static void sendDisableBuyBtn(bool disabled);

    // The same from a sender: nothing goes once its scope has closed.
    static void sendUpCommonInfo(Owner sender) {
        if (sends(sender))
            sendUpCommonInfo();
    }
    static void sendUpBalanceInfo(Owner sender, double balance = SESSION_BALANCE) {
        if (sends(sender))
            sendUpBalanceInfo(balance);
    }
    static void sendOpenFreeSpins(Owner sender) {
        if (sends(sender))
            sendOpenFreeSpins();
    }
    static void sendOpenBonus(Owner sender) {
        if (sends(sender))
            sendOpenBonus();
    }
    static void sendUpBonusOrFreeSpinsBegin(Owner sender) {
        if (sends(sender))
            sendUpBonusOrFreeSpinsBegin();
    }
    static void sendUpBonusOrFreeSpinsEnd(Owner sender) {
        if (sends(sender))
            sendUpBonusOrFreeSpinsEnd();
    }
    static void sendUpGiftFreeSpinsRun(Owner sender) {
        if (sends(sender))
            sendUpGiftFreeSpinsRun();
    }
    static void sendUpGiftFreeSpinsStartSpin(Owner sender) {
        if (sends(sender))
            sendUpGiftFreeSpinsStartSpin();
    }
    static void sendUpFreeSpinsFinished(Owner sender) {
        if (sends(sender))
            sendUpFreeSpinsFinished();
    }
    static void sendUpFreeSpinsCoupon(Owner sender, double win, const Coupon& coupon) {
        if (sends(sender))
            sendUpFreeSpinsCoupon(win, coupon);
    }
    static void sendUpBonusGameFinished(Owner sender, double win, const Coupon& coupon) {
        if (sends(sender))
            sendUpBonusGameFinished(win, coupon);
    }
    static void sendUpBigWin(Owner sender, double win, const Coupon& coupon, bool canDouble) {
        if (sends(sender))
            sendUpBigWin(win, coupon, canDouble);
    }
    static void sendUpExtraBigWin(Owner sender, double win, const Coupon& coupon, bool canDouble) {
        if (sends(sender))
            sendUpExtraBigWin(win, coupon, canDouble);
    }
    static void sendUpMegaBigWin(Owner sender, double win, const Coupon& coupon, bool canDouble) {
        if (sends(sender))
            sendUpMegaBigWin(win, coupon, canDouble);
    }
    static void sendUpJackPotWon(Owner sender, double win) {
        if (sends(sender))
            sendUpJackPotWon(win);
    }
    static void sendUpBadges(Owner sender, const std::string& badges) {
        if (sends(sender))
            sendUpBadges(badges);
    }
    static void sendUpCoupon(Owner sender, std::string_view kind, const Coupon& coupon) {
        if (sends(sender))
            sendUpCoupon(kind, coupon);
    }
    static void sendUpRunOutCoins(Owner sender) {
        if (sends(sender))
            sendUpRunOutCoins();
    }
    static void sendUpNoCoins(Owner sender) {
        if (sends(sender))
            sendUpNoCoins();
    }
    static void sendUpBuyCoinsOrReduceBet(Owner sender) {
        if (sends(sender))
            sendUpBuyCoinsOrReduceBet();
    }
    static void sendUpMoneyError(Owner sender) {
        if (sends(sender))
            sendUpMoneyError();
    }
    static void sendUpError(Owner sender, const std::string& text) {
        if (sends(sender))
            sendUpError(text);
    }
    static void sendOpenGameOptions(Owner sender) {
        if (sends(sender))
            sendOpenGameOptions();
    }
    static void sendShowFeatureBtn(Owner sender, bool visible) {
        if (sends(sender))
            sendShowFeatureBtn(visible);
    }
    static void sendShowFeatureAni(Owner sender) {
        if (sends(sender))
            sendShowFeatureAni();
    }
    static void sendGameParams(Owner sender, const Value& params) {
        if (sends(sender))
            sendGameParams(params);
    }
    static void sendGameInitialized(Owner sender) {
        if (sends(sender))
            sendGameInitialized();
    }
    static void sendDisableBuyBtn(Owner sender, bool disabled) {
        if (sends(sender))
            sendDisableBuyBtn(disabled);
    }

private:
    /// Whether the sender may still talk to the lobby: not once its scope has closed.
    static bool sends(Owner sender);
};

} // namespace solvenna::engine
