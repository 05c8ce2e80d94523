#include "engine/slot/server/CSlotGameServerInterface.h"

#include "engine/core/CCasinoShared.h"
#include "engine/core/components/LobbyDataSender.h"
#include "engine/core/config/CCasinoConfig.h"
#include "engine/core/net/CasinoConnection.h"
#include "engine/slot/vo/GameVO.h"
#include "engine/slot/vo/ReelGrid.h"
#include "platform/core/Log.h"
#include "platform/core/OwnedCallback.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <cmath>

namespace solvenna::engine {

namespace {

/// Amounts closer than this are the same amount.
constexpr double MONEY_TOLERANCE = 0.001;
constexpr double HUNDREDTHS = 100;

std::vector<double> readBets(const Value& list) {
    std::vector<double> bets = list.numbers();
    std::erase_if(bets, [](double bet) { return std::isnan(bet); });
    std::ranges::sort(bets);
    return bets;
}

/// A malformed amount keeps the one known before it, or is 0.
std::vector<double> readJackpots(const Value& list, const std::vector<double>& known) {
    std::vector<double> amounts = list.numbersAt(NOT_A_NUMBER);
    for (std::size_t k = 0; k < amounts.size(); ++k)
        if (std::isnan(amounts[k]))
            amounts[k] = k < known.size() ? known[k] : 0;
    return amounts;
}

/// Reads a member that the node has, null as 0, and leaves the field alone otherwise or when the member is no number.
void update(double& field, const Value& node, std::string_view key) {
    if (node.has(key))
        field = node[key].isNull() ? 0 : node.numberAt(key, field);
}

void update(int& field, const Value& member) {
    if (!member.isAbsent())
        field = member.integer();
}

void update(std::string& field, const Value& member) {
    if (!member.isAbsent())
        field = member.text();
}

std::vector<TableWinEntry> readTableWins(const Value& list) {
    std::vector<TableWinEntry> table;
    for (const Value& entry : list)
        table.push_back({entry["card"].integer(), entry["count"].integer(), entry["wild"].integer()});
    return table;
}

} // namespace

CSlotGameServerInterface& slotServer() {
    auto* server = shared().ServerInterface.as<CSlotGameServerInterface>();
    if (!server)
        throw Error("the slot game has not logged in");
    return *server;
}

const GameVO& CSlotGameServerInterface::game() const {
    return *shared().Game;
}

// The login's last step: the bets.

void CSlotGameServerInterface::LoadAfterBalance() {
    if (MaxLines > 0 || game().Params.IsWays)
        send(game().Params.BetsURL, sessionParams(), [this](const Value& reply) { onBetsReply(reply); }, {});
    else
        ExecCompleteOnce();
}

void CSlotGameServerInterface::onBetsReply(const Value& reply) {
    Bets.clear();
    Win = 0;
    try {
        parseBets(reply);
    } catch (const Error& error) {
        LobbyDataSender::sendUpError(concat("Slot parse bets error: ", error.what()));
    }
    chooseFirstBet();
    AutoStart = game().Params.AutoSpinNum;
    parseSelectedRow(reply);
    parseJackpots(reply);
    if (!RecursionWin.empty())
        Wheel = RecursionWin.back().wheels;
    if (!shared().isWeb())
        sendGameParams();
    ExecCompleteOnce();
}

void CSlotGameServerInterface::parseBets(const Value& reply) {
    if (!reply.isObject())
        throw Error("the reply is not an object");

    if (reply.has(WHEELS) && restoresClickMeWindow(reply[BONUS])) {
        Wheel = reply[BONUS][LAST][WHEELS].integers();
        BonusPosition = readWinEntries(reply[BONUS][LAST][BONUS_POSITION]);
    } else if (reply.has(WHEELS)) {
        Wheel = reply[WHEELS].integers();
    }
    parseFeature(reply);
    update(DefaultBet, reply, DEFBET);
    update(LastBet, reply, LASTBET);
    update(Jackpot, reply, JACKPOT);
    Jackpot = std::abs(Jackpot);
    Bets = readBets(reply[BETS]);
    if (reply[BONUS].isObject())
        parseUnfinishedBonus(reply);
}

bool CSlotGameServerInterface::restoresClickMeWindow(const Value& bonus) const {
    const int id = bonus["id"].integer();
    const auto isListedAs = [&](std::string_view type) {
        return std::ranges::any_of(game().BonusGames,
                                   [&](const auto& entry) { return toNumber(entry.Id) == id && entry.Type == type; });
    };
    return id != 0 && isListedAs(BonusGameTypes::CLICK_ME) && !isListedAs(BonusGameTypes::FREESPIN) &&
           bonus["last"].truthy() && game().Params.ParseWheelsForClickMeFuture;
}

void CSlotGameServerInterface::parseUnfinishedBonus(Value reply) {
    const Value bonus = reply[BONUS];
    const Value restore = bonus[LAST];
    if (bonus.has(BONUS_KEY)) {
        LocalKeyAfterRestore = BonusKey = bonus[BONUS_KEY].text();
        BonusOptions = (restore[BONUS].isObject() ? restore[BONUS] : bonus)[BONUS_OPTIONS].text();
        shared().IsBonus = true;
    }
    update(BonusId, bonus[BONUS_GAME_ID]);
    update(CurrentBet, bonus, BET);
    update(lastStep, bonus[STEP]);

    if (!bonus.has(LAST))
        return;
    LastSpin = reply;
    if (!restore.isObject())
        return;
    SwitchLine(bonus[LINES].integer(), true);
    if (restore.has(RECURSION)) {
        RecursionWin = readCascade(restore[RECURSION]);
        HasRecursion = true;
    }
    if (const Value positions = (restore.has(BONUS_POSITION) ? restore : restore[DATA])[BONUS_POSITION];
        positions.exists())
        BonusPosition = readWinEntries(positions);
    for (const std::string_view name : {BET, STEP, LINES})
        reply.set(name, bonus[name].number());
}

void CSlotGameServerInterface::chooseFirstBet() {
    if (!(CurrentBet > 0))
        CurrentBet = LastBet > 0 ? LastBet : startBet();
}

double CSlotGameServerInterface::startBet() const {
    if (DefaultBet > 0)
        return DefaultBet;
    if (Bets.empty())
        return NOT_A_NUMBER;
    const double configured = shared().CasinoConfig->StartBets;
    const double fraction = configured > 0 ? std::min(configured, 1.0) : 0;
    return Bets[toInt(roundHalfUp((countOf(Bets) - 1) * fraction))];
}

void CSlotGameServerInterface::sendGameParams() const {
    Value totalBets = Value::array();
    for (const double bet : Bets)
        totalBets.push(bet * LinesCount);
    const Value autoSpins = game().Params.AutoSpinsArray;
    LobbyDataSender::sendGameParams(Value::object({{"totalBets", totalBets},
                                                   {"currentTotalBet", totalBets.indexOf(CurrentBet * LinesCount)},
                                                   {"autoSpins", autoSpins},
                                                   {"currentAutoSpins", autoSpins.indexOf(AutoStart)}}));
}

// Spins.

bool CSlotGameServerInterface::sendSpinRequest(Owner owner, Callback onLoaded) {
    if (!(Balance + MONEY_TOLERANCE >= GetFullBet()))
        return false;

    const UrlVariables params = sessionParams().set(BET, CurrentBet * HUNDREDTHS).set(LINE_BET, LinesCount);
    setCompletion(ownedBy(owner, std::move(onLoaded)));
    recordRequest(game().Params.SpinURL, params);
    // All before the request goes, so that a reply that comes at once finds the spin under way.
    spinStake_ = GetFullBet();
    Balance -= spinStake_;
    Win = 0;
    send(
        game().Params.SpinURL, params, [this](const Value& reply) { onSpinReply(reply); }, [this] { onSpinRefused(); });
    return true;
}

/// A spin that the server refused for want of money ends as one that showed the same reels and won nothing, with its
/// stake given back, so that the reels stop and the player can spin again once the lobby's alert has gone. A balance
/// that the lobby gave meanwhile is the server's own, of an account that the refused spin did not touch, and the
/// stake is already in it.
void CSlotGameServerInterface::onSpinRefused() {
    if (const auto lobbyBalance = lobbyBalanceSinceRequest())
        Balance = *lobbyBalance;
    else
        Balance += spinStake_;
    endRefusedSpin();
    ExecCompleteOnce();
}

void CSlotGameServerInterface::endRefusedSpin() {
    ParseSpinNode(Value::object({{std::string(WIN), Value(0)}}));
}

/// Reels that stopped on the previous window, or on part of one, would show a result that the server never sent.
bool CSlotGameServerInterface::checkWindows(const Value& node) const {
    const auto fillsReels = [this](const Value& board) {
        const std::vector<double> symbols = board[WHEELS].numbers();
        return countOf(symbols) >= std::max(windowSize_, 1) &&
               std::ranges::all_of(symbols, [](double symbol) { return std::isfinite(symbol); });
    };
    bool isWhole = fillsReels(node);
    for (const Value& step : node[RECURSION])
        isWhole = isWhole && fillsReels(step);
    if (!isWhole)
        LobbyDataSender::sendUpError("Slot parse spin error: the reply does not fill the reels");
    return isWhole;
}

void CSlotGameServerInterface::onSpinReply(const Value& reply) {
    if (!checkWindows(reply))
        return;

    ParseSpinNode(reply);
    // A reply that was slow to come would otherwise take back what was bought meanwhile.
    if (const auto lobbyBalance = lobbyBalanceSinceRequest(); lobbyBalance && isNewerThanSpin(reply, *lobbyBalance))
        Balance = *lobbyBalance;
    if (GlobalLevelChanged)
        requestLevelBets();
    else
        ExecCompleteOnce();
}

/// Whether the server read the lobby's balance after it took the spin. It did not if the reply's balance is the lobby's
/// with the spin's stake and win on it. Of a spin that paid more than its win, a level's reward or a jackpot, it cannot
/// be told, and the reply's balance stands. The jackpot is this reply's own: the amount held from an earlier one stays
/// until a reply names another.
bool CSlotGameServerInterface::isNewerThanSpin(const Value& reply, double lobbyBalance) const {
    const bool paysOnlyItsWin = !GlobalLevelChanged && !(reply.numberAt(WINJACKPOT, 0) > 0);
    return paysOnlyItsWin && std::abs(lobbyBalance - spinStake_ + Win - Balance) >= MONEY_TOLERANCE;
}

void CSlotGameServerInterface::ParseSpinNode(Value node) {
    resetSpinData();
    update(ExtraWild, node[WILD]);
    update(ExtraScatter, node[SCATTER]);
    Badges = node[BADGES].text();
    WinType.clear();
    parseWin(node);
    update(Balance, node, BALANCE);
    parseWinLists(node);
    parseBonus(node);
    parseJackpots(node);
    if (node.has(WINJACKPOT))
        JackpotWin = node[WINJACKPOT].number() > 0 ? node[WINJACKPOT].number() : 0;
    checkScoreInfo(node);
    ParseCoupon(node);
    parseBigWin(node);
    if (node.has(DATA))
        BonusKey = std::exchange(LocalKeyAfterRestore, "");
    parseFeature(node);
    update(FreeSpinsCounter, node[COUNTER]);
}

void CSlotGameServerInterface::resetSpinData() {
    coupon.Reset();
    ResetBonus();
    LastSpin = {};
    lastStep = 0;
    GlobalLevelChanged = false;
}

void CSlotGameServerInterface::parseWin(const Value& node) {
    if (node.has(WIN)) {
        Win = node.numberAt(WIN, 0);
        update(Jackpot, node, JACKPOT);
        Jackpot = std::abs(Jackpot);
        update(ActionWin, node, ACTION);
        update(ActionType, node[ACTION_TYPE]);
    }
    FirstWin = node.numberAt(FIRSTWIN, 0);
    if (node.has(FIRSTWIN) && FirstWin == 0 && Win > 0)
        FirstWin = Win;
}

void CSlotGameServerInterface::parseWinLists(const Value& node) {
    if (node.has(WHEELS))
        Wheel = node[WHEELS].integers();
    WinPosition = readWins(node);
    RecursionWin = readCascade(node[RECURSION]);
    HasRecursion = node.has(RECURSION);
    Pseudo = readWinEntries(node[PSEUDO]);
    TableWin = readTableWins(node[TABLEWIN]);
    BonusPosition = readWinEntries(node[BONUS_POSITION]);
}

WinEntries CSlotGameServerInterface::readWins(const Value& node) const {
    if (!node.has(WINPOS))
        return {};
    WinEntries wins = readWinEntries(node[WINPOS]);
    std::ranges::copy(readWinEntries(node[WINSCATTER]), std::back_inserter(wins));
    if (game().Params.NeedToSort)
        std::ranges::stable_sort(wins, {}, [](const WinEntry& entry) { return std::pair{entry.Win, entry.Line}; });
    return wins;
}

std::vector<CascadeStep> CSlotGameServerInterface::readCascade(const Value& steps) const {
    std::vector<CascadeStep> cascade;
    for (const Value& step : steps)
        cascade.push_back({step[WHEELS].integers(), readWins(step), step[WINSCATTER], step.numberAt(WIN, 0)});
    return cascade;
}

void CSlotGameServerInterface::parseBonus(const Value& node) {
    update(BonusKey, node[BONUS][BONUS_KEY]);
    update(BonusId, node[BONUS][BONUS_GAME_ID]);
    update(BonusOptions, node[BONUS][BONUS_OPTIONS]);
}

void CSlotGameServerInterface::parseJackpots(const Value& node) {
    if (node.has(JACKPOT_VALUE))
        jackpotsValue_ = readJackpots(node[JACKPOT_VALUE], jackpotsValue_);
    isWinJackpots_ = node[IS_WIN_JACKPOT].integers();
}

void CSlotGameServerInterface::parseBigWin(const Value& node) {
    BigWin = node[BIG_WIN_TYPE].truthy();
    if (BigWin)
        BigWinType = node[BIG_WIN_TYPE].text();
    BigWinDouble = node[BIG_WIN_DOUBLE].integer() == 1;
}

void CSlotGameServerInterface::parseSelectedRow(const Value& reply) {
    if (const int row = reply["select"].integer())
        SelectedRow = row;
}

void CSlotGameServerInterface::parseFeature(const Value& node) {
    if (node.has(FEATURE))
        Feature = node[FEATURE];
}

// A new level brings new bets.

void CSlotGameServerInterface::LoadLevelBets(Owner owner, Callback onEnd) {
    setCompletion(ownedBy(owner, std::move(onEnd)));
    requestLevelBets();
}

/// Refused, the bets stay as they are, and what waited for them goes on.
void CSlotGameServerInterface::requestLevelBets() {
    send(
        game().Params.BetsURL, sessionParams(), [this](const Value& reply) { onLevelBetsReply(reply); },
        [this] { ExecCompleteOnce(); });
}

void CSlotGameServerInterface::onLevelBetsReply(const Value& reply) {
    Bets = readBets(reply[BETS]);
    parseSelectedRow(reply);
    if (std::ranges::none_of(Bets, [this](double bet) { return std::abs(bet - CurrentBet) < MONEY_TOLERANCE; }))
        CurrentBet = startBet();
    // The spin's listeners must still see the spin's own jackpot flags.
    ExecCompleteOnce();
    parseJackpots(reply);
}

// Features and bonuses.

void CSlotGameServerInterface::sendInitRequest(Owner owner, Callback onEnd, Callback onRefused) {
    setCompletion(ownedBy(owner, std::move(onEnd)));
    send(
        game().Params.BetsURL, sessionParams(),
        [this](const Value& reply) {
            parseFeature(reply);
            ExecCompleteOnce();
        },
        ownedBy(owner, std::move(onRefused)));
}

void CSlotGameServerInterface::sendClearFeatureRequest(Owner owner, Callback onEnd, Callback onRefused) {
    setCompletion(ownedBy(owner, std::move(onEnd)));
    recordRequest(game().Params.ClearFeatures, sessionParams());
    send(
        game().Params.ClearFeatures, sessionParams(), [this](const Value&) { ExecCompleteOnce(); },
        ownedBy(owner, std::move(onRefused)));
}

std::string CSlotGameServerInterface::bonusAddress() const {
    return resolveAddress(game().Params.BonusURL);
}

UrlVariables CSlotGameServerInterface::bonusParams(const std::string& bonusKey, int step, const Value& options) const {
    return sessionParams().set(BONUS_KEY, bonusKey).set(OPTIONS, options).set(STEP, step);
}

void CSlotGameServerInterface::recordBonusStep(const UrlVariables& params) const {
    recordRequest(game().Params.BonusURL, params);
}

void CSlotGameServerInterface::sendBonusRequest(const std::string& bonusKey, int step, int options, Owner owner,
                                                ReplyHandler onLoaded, Callback onRefused) {
    // A step asked for by a part that has gone would still reach the server and use the step up.
    if (owner.scope().isClosed())
        return;
    const UrlVariables params = bonusParams(bonusKey, step, options);
    recordBonusStep(params);
    beginBonusStep();
    send(
        game().Params.BonusURL, params,
        [this, deliver = ownedBy(owner, std::move(onLoaded))](const Value& reply) {
            if (!reply[DATA].has(WHEELS) || checkWindows(reply[DATA]))
                deliver(reply);
        },
        ownedBy(owner, std::move(onRefused)));
}

void CSlotGameServerInterface::selectRow(int row) {
    if (!selectConnection_)
        selectConnection_ = make<CasinoJSONConnection>(
            this, [] { logLine("The row choice was lost"); }, shared());
    selectConnection_->sendRequest(resolveAddress(game().Params.SelectURL), sessionParams().set(PARAM, row),
                                   checkForErrors);
}

bool CSlotGameServerInterface::SetRestoredFeatureData() {
    const Value restored = LastSpin[BONUS][LAST][FEATURE];
    if (restored.exists())
        Feature = restored;
    return restored.exists();
}

int CSlotGameServerInterface::findMaxReelSymbol() const {
    const auto regular = game().sequenceMoverParams.find("regular");
    const bool hasFixedStrips =
        game().Params.TypeSlotMover == ReelMoverTypes::SEQUENCE && regular != game().sequenceMoverParams.end();
    // Of the fixed strips only those of the reels on screen count.
    const std::vector<std::vector<int>>& strips = hasFixedStrips ? regular->second.reelsSequence : game().ReelSymbols;
    const int reels = hasFixedStrips ? std::min(countOf(strips), ReelGrid::Width()) : countOf(strips);
    int highest = 1;
    for (int reel = 0; reel < reels; ++reel)
        for (const int symbol : strips[reel])
            highest = std::max(highest, symbol);
    return highest;
}

} // namespace solvenna::engine
