/*
 * Turns engine events into a message type and a text payload, and raises them on the display
 * object bound for the running game. Every event goes through send, which drops it when nothing is
 * bound or the object is gone. Payloads with several values join them with semicolons, so the
 * order of the fields is part of the contract with the lobby.
 */
#include "engine/core/components/LobbyDataSender.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/server/CServerData.h"
#include "engine/shared/ClientReceiveMsgVO.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/display/DisplayObject.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::engine {

namespace {

// The reference is weak, so the binding does not keep the root alive, and send has to test it each
// time.
struct Binding {
    Weak<DisplayObject> root;
};

void send(std::string_view type, std::string payload = {}) {
    if (const Binding* binding = findGameState<Binding>(); binding && binding->root)
        binding->root->raise(std::string(type), std::move(payload));
}

// Two decimals are written even for whole amounts, so a shown amount of 12.5 goes out as "12.50".
std::string amountText(double amount) {
    return toFixed(MoneyFormatter::shownAmount(amount), 2);
}

// The coupon fills the first four fields and the win is the fifth. A default coupon still takes
// its places: with a win shown as 12.50 the text is ";;0;0;12.50".
std::string winWith(const Coupon& coupon, double win) {
    return concat(coupon, ";", amountText(win));
}

} // namespace

void LobbyDataSender::bind(DisplayObject& root) {
    gameState<Binding>().root = root;
}

// Clears only the root and leaves the binding in place, so a later bind works again. Without a
// binding it does nothing.
void LobbyDataSender::dectroy() {
    if (Binding* binding = findGameState<Binding>())
        binding->root.reset();
}

void LobbyDataSender::sendUpCommonInfo() {
    // The cast is to a reference, so a server interface that is not a CServerData throws
    // std::bad_cast here.
    const auto& session = dynamic_cast<const CServerData&>(*shared().ServerInterface);
    send(ClientReceiveMsgVO::TOTAL_INFO, concat(session.GetBalance(), ";", session.Level, ";", session.Experience, ";",
                                                session.GetWin(), ";", session.GetFullBet()));
}

void LobbyDataSender::sendUpBalanceInfo(double balance) {
    // SESSION_BALANCE, -1, stands for "ask the session", so a balance of exactly -1 cannot be
    // sent, while 0 goes out as 0.
    send(ClientReceiveMsgVO::BALANCE_UPDATE,
         amountText(balance == SESSION_BALANCE ? shared().ServerInterface->GetBalance() : balance));
}

void LobbyDataSender::sendUpMoneyError() {
    // Logged before sending, since the lobby may unload the game in reply; the log line is also
    // written when no root is bound.
    logLine("MONEY_ERROR");
    send(ClientReceiveMsgVO::MONEY_ERROR);
}

void LobbyDataSender::sendUpError(const std::string& text) {
    logLine("ERROR: " + text);
    send(ClientReceiveMsgVO::ERROR, text);
}

void LobbyDataSender::sendUpFileError(const std::string& address) {
    send(ClientReceiveMsgVO::FILE_ERROR, address);
}

void LobbyDataSender::sendOpenFreeSpins() {
    send(ClientReceiveMsgVO::FREE_SPINS_START);
}

void LobbyDataSender::sendOpenBonus() {
    send(ClientReceiveMsgVO::BONUS_START);
}

void LobbyDataSender::sendUpBonusOrFreeSpinsBegin() {
    send(ClientReceiveMsgVO::BONUS_FREE_SPINS_START);
}

void LobbyDataSender::sendUpBonusOrFreeSpinsEnd() {
    send(ClientReceiveMsgVO::BONUS_FREE_SPINS_FINISH);
}

void LobbyDataSender::sendUpGiftFreeSpinsRun() {
    send(ClientReceiveMsgVO::FREE_SPINS_GIFT_START);
}

void LobbyDataSender::sendUpGiftFreeSpinsStartSpin() {
    send(ClientReceiveMsgVO::FREE_SPINS_GIFT_SPIN);
}

void LobbyDataSender::sendUpFreeSpinsFinished() {
    send(ClientReceiveMsgVO::FREE_SPINS_END);
}

void LobbyDataSender::sendUpFreeSpinsCoupon(double win, const Coupon& coupon) {
    send(ClientReceiveMsgVO::FREE_SPINS_COUPON, winWith(coupon, win));
}

void LobbyDataSender::sendUpBonusGameFinished(double win, const Coupon& coupon) {
    send(ClientReceiveMsgVO::BONUS_GAME_END, winWith(coupon, win));
}

void LobbyDataSender::sendUpBigWin(double win, const Coupon& coupon, bool canDouble) {
    // The flag follows the win as the sixth field. The three big win events share this layout and
    // differ only in their type.
    send(ClientReceiveMsgVO::BIG_WIN, concat(winWith(coupon, win), ";", canDouble));
}

void LobbyDataSender::sendUpExtraBigWin(double win, const Coupon& coupon, bool canDouble) {
    send(ClientReceiveMsgVO::EXTRA_WIN, concat(winWith(coupon, win), ";", canDouble));
}

void LobbyDataSender::sendUpMegaBigWin(double win, const Coupon& coupon, bool canDouble) {
    send(ClientReceiveMsgVO::MEGA_WIN, concat(winWith(coupon, win), ";", canDouble));
}

void LobbyDataSender::sendUpJackPotWon(double win) {
    send(ClientReceiveMsgVO::JACKPOT, amountText(win));
}

void LobbyDataSender::sendUpBadges(const std::string& badges) {
    send(ClientReceiveMsgVO::BADGES, badges);
}

void LobbyDataSender::sendUpCoupon(std::string_view kind, const Coupon& coupon) {
    // The kind comes last, in the fifth field, where the win events carry the amount.
    send(ClientReceiveMsgVO::COUPONS, concat(coupon, ";", kind));
}

void LobbyDataSender::sendUpRunOutCoins() {
    send(ClientReceiveMsgVO::NO_COINS);
}

void LobbyDataSender::sendUpNoCoins() {
    // Raises the same event as sendUpRunOutCoins, so the lobby cannot tell the two apart;
    // sendUpBuyCoinsOrReduceBet has one of its own.
    send(ClientReceiveMsgVO::NO_COINS);
}

void LobbyDataSender::sendUpBuyCoinsOrReduceBet() {
    send(ClientReceiveMsgVO::OUT_OF_COINS);
}

void LobbyDataSender::sendOpenGameOptions() {
    send(ClientReceiveMsgVO::OPEN_GAME_OPTIONS);
}

void LobbyDataSender::sendShowFeatureBtn(bool visible) {
    send(ClientReceiveMsgVO::VISIBLE_FEATURE_BTN, visible ? "1" : "0");
}

void LobbyDataSender::sendShowFeatureAni() {
    send(ClientReceiveMsgVO::SHOW_FEATURE_ANI);
}

void LobbyDataSender::sendGameParams(const Value& params) {
    send(ClientReceiveMsgVO::GAME_PARAMS, params.toJson());
}

void LobbyDataSender::sendGameInitialized() {
    send(ClientReceiveMsgVO::GAME_INITIALIZED);
}

void LobbyDataSender::sendDisableBuyBtn(bool disabled) {
    // True means disabled here, the opposite sense to the flag of sendShowFeatureBtn.
    send(ClientReceiveMsgVO::DISABLE_BUY_BUTTON, concat(disabled));
}

} // namespace solvenna::engine
