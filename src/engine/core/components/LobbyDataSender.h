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
        if (!sender.scope().isClosed())
            sendUpCommonInfo();
    }
    static void sendUpBalanceInfo(Owner sender, double balance = SESSION_BALANCE) {
        if (!sender.scope().isClosed())
            sendUpBalanceInfo(balance);
    }
    static void sendOpenFreeSpins(Owner sender) {
        if (!sender.scope().isClosed())
            sendOpenFreeSpins();
    }
    static void sendOpenBonus(Owner sender) {
        if (!sender.scope().isClosed())
            sendOpenBonus();
    }
    static void sendUpBonusOrFreeSpinsBegin(Owner sender) {
        if (!sender.scope().isClosed())
            sendUpBonusOrFreeSpinsBegin();
    }
    static void sendUpBonusOrFreeSpinsEnd(Owner sender) {
        if (!sender.scope().isClosed())
            sendUpBonusOrFreeSpinsEnd();
    }
    static void sendUpGiftFreeSpinsRun(Owner sender) {
        if (!sender.scope().isClosed())
            sendUpGiftFreeSpinsRun();
    }
    static void sendUpGiftFreeSpinsStartSpin(Owner sender) {
        if (!sender.scope().isClosed())
            sendUpGiftFreeSpinsStartSpin();
    }
    static void sendUpFreeSpinsFinished(Owner sender) {
        if (!sender.scope().isClosed())
            sendUpFreeSpinsFinished();
    }
    static void sendUpFreeSpinsCoupon(Owner sender, double win, const Coupon& coupon) {
        if (!sender.scope().isClosed())
            sendUpFreeSpinsCoupon(win, coupon);
    }
    static void sendUpBonusGameFinished(Owner sender, double win, const Coupon& coupon) {
        if (!sender.scope().isClosed())
            sendUpBonusGameFinished(win, coupon);
    }
    static void sendUpBigWin(Owner sender, double win, const Coupon& coupon, bool canDouble) {
        if (!sender.scope().isClosed())
            sendUpBigWin(win, coupon, canDouble);
    }
    static void sendUpExtraBigWin(Owner sender, double win, const Coupon& coupon, bool canDouble) {
        if (!sender.scope().isClosed())
            sendUpExtraBigWin(win, coupon, canDouble);
    }
    static void sendUpMegaBigWin(Owner sender, double win, const Coupon& coupon, bool canDouble) {
        if (!sender.scope().isClosed())
            sendUpMegaBigWin(win, coupon, canDouble);
    }
    static void sendUpJackPotWon(Owner sender, double win) {
        if (!sender.scope().isClosed())
            sendUpJackPotWon(win);
    }
    static void sendUpBadges(Owner sender, const std::string& badges) {
        if (!sender.scope().isClosed())
            sendUpBadges(badges);
    }
    static void sendUpCoupon(Owner sender, std::string_view kind, const Coupon& coupon) {
        if (!sender.scope().isClosed())
            sendUpCoupon(kind, coupon);
    }
    static void sendUpRunOutCoins(Owner sender) {
        if (!sender.scope().isClosed())
            sendUpRunOutCoins();
    }
    static void sendUpNoCoins(Owner sender) {
        if (!sender.scope().isClosed())
            sendUpNoCoins();
    }
    static void sendUpBuyCoinsOrReduceBet(Owner sender) {
        if (!sender.scope().isClosed())
            sendUpBuyCoinsOrReduceBet();
    }
    static void sendUpMoneyError(Owner sender) {
        if (!sender.scope().isClosed())
            sendUpMoneyError();
    }
    static void sendUpError(Owner sender, const std::string& text) {
        if (!sender.scope().isClosed())
            sendUpError(text);
    }
    static void sendOpenGameOptions(Owner sender) {
        if (!sender.scope().isClosed())
            sendOpenGameOptions();
    }
    static void sendShowFeatureBtn(Owner sender, bool visible) {
        if (!sender.scope().isClosed())
            sendShowFeatureBtn(visible);
    }
    static void sendShowFeatureAni(Owner sender) {
        if (!sender.scope().isClosed())
            sendShowFeatureAni();
    }
    static void sendGameParams(Owner sender, const Value& params) {
        if (!sender.scope().isClosed())
            sendGameParams(params);
    }
    static void sendGameInitialized(Owner sender) {
        if (!sender.scope().isClosed())
            sendGameInitialized();
    }
    static void sendDisableBuyBtn(Owner sender, bool disabled) {
        if (!sender.scope().isClosed())
            sendDisableBuyBtn(disabled);
    }
};

} // namespace solvenna::engine
