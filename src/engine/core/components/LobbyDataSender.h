// Sends the engine's events to the lobby; ClientReceiveMsgVO describes them. The lobby hears of each at once, and may
// unload the game in reply. A module, or a part of one, names itself as the sender, so that what it would still send
// after its removal goes nowhere:
//
//     LobbyDataSender::from(this, &LobbyDataSender::sendUpBonusOrFreeSpinsEnd);
#pragma once

#include "platform/core/OwnedCallback.h"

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
    /// Before the error that it causes.
    static void sendUpFileError(const std::string& address);
    static void sendOpenGameOptions();
    static void sendShowFeatureBtn(bool visible);
    static void sendShowFeatureAni();
    static void sendGameParams(const Value& params);
    static void sendGameInitialized();
    static void sendDisableBuyBtn(bool disabled);

    /// One of the events above for a sender, which goes nowhere once the sender's scope has closed:
    /// `from(this, &LobbyDataSender::sendUpBigWin, win, coupon, canDouble)`.
    template <class... Params, class... Args>
    static void from(Owner sender, void (*event)(Params...), Args&&... args) {
        carryOn(sender, [&] { event(std::forward<Args>(args)...); });
    }
};

} // namespace solvenna::engine
