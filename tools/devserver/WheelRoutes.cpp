// The lobby's wheel of fortune. A round costs one of the player's spins, or nothing once a day; every turn adds to the
// round's win and brings more bankrupt sectors, until the player collects, goes bankrupt or reaches the last turn.
#include "devserver/Routes.h"

#include <algorithm>
#include <array>

namespace solvenna::devserver {
namespace {

constexpr int SECTORS = 20;
constexpr int BANKRUPT_SECTOR = 0;
constexpr int JACKPOT_SECTOR = 7;
constexpr std::array PRIZES{250, 500, 750, 1000, 2000, 5000};
constexpr std::array<int, SECTORS> FULL_LAYOUT{JACKPOT_SECTOR, 1, 3, 2, 4, 1, 5, 2, 3, 1, 6, 2, 4, 1, 3, 2, 5, 1, 4, 3};
/// The places that turn bankrupt, in that order: spread around the wheel, sparing the best prizes.
constexpr std::array<std::size_t, 9> BANKRUPT_PLACES{9, 19, 5, 15, 2, 12, 7, 17, 13};
constexpr int BANKRUPT_SECTORS_PER_TURN = 2;
/// The last turn of a round pays five times its prize.
constexpr int TURNS_PER_ROUND = 5;
constexpr int LAST_TURN_FACTOR = 5;
/// The wheel slides off the jackpot sector all but once in this many times.
constexpr int JACKPOT_ODDS = 25;

std::vector<int> layoutAfter(int turns) {
    std::vector<int> layout(FULL_LAYOUT.begin(), FULL_LAYOUT.end());
    const auto count = std::min<std::size_t>(1 + turns * BANKRUPT_SECTORS_PER_TURN, BANKRUPT_PLACES.size());
    for (std::size_t i = 0; i < count; ++i)
        layout[BANKRUPT_PLACES[i]] = BANKRUPT_SECTOR;
    return layout;
}

int chooseSector(World& world, const std::vector<int>& layout) {
    const auto forced = world.takeForcedLuck();
    while (true) {
        const int selected = world.luck.below(layout.size());
        const int type = layout[static_cast<std::size_t>(selected)];
        if (type == JACKPOT_SECTOR ? !forced && world.luck.below(JACKPOT_ODDS) == 0
                                   : !forced || *forced == (type != BANKRUPT_SECTOR))
            return selected;
    }
}

void settle(Account& account) {
    account.balance += account.wheel.win;
    account.wheel = {};
}

void payForRound(const Call& call) {
    Account& account = call.account;
    if (account.wheelSpins > 0)
        --account.wheelSpins;
    else if (call.world.secondsUntil(account.dailyBonusDue, DAILY_BONUS_SECONDS) == 0)
        account.dailyBonusDue = call.world.now() + DAILY_BONUS_SECONDS;
    else
        throw Refusal{"DAYBONUS_TIMENOTCOME"};
}

/// A round that the player left open is paid first.
Json start(const Call& call) {
    settle(call.account);
    call.account.wheel.layout = layoutAfter(0);
    return {{"wheels", call.account.wheel.layout}, {"price", PRIZES}, {"spins", call.account.wheelSpins}};
}

Json spin(const Call& call) {
    WheelRound& round = call.account.wheel;
    if (round.layout.empty())
        throw Refusal{"PARAMS_ERROR"};
    if (round.spinsMade++ == 0)
        payForRound(call);

    const int selected = chooseSector(call.world, round.layout);
    const int type = round.layout[static_cast<std::size_t>(selected)];
    const bool isPrize = type != BANKRUPT_SECTOR && type != JACKPOT_SECTOR;
    const bool isLastTurn = round.spinsMade == TURNS_PER_ROUND;
    Cents win = 0;
    if (isPrize) {
        win = PRIZES[static_cast<std::size_t>(type - 1)] * CENTS_PER_COIN * (isLastTurn ? LAST_TURN_FACTOR : 1);
    } else if (type == JACKPOT_SECTOR) {
        win = call.world.jackpot();
        call.world.resetJackpot();
    }
    round.win = type == BANKRUPT_SECTOR ? 0 : round.win + win;
    round.layout = layoutAfter(round.spinsMade);

    const bool finish = !isPrize || isLastTurn;
    Json reply{{"selected", selected},
               {"win", coins(win)},
               {"totalwin", coins(round.win)},
               {"winx5", isPrize && isLastTurn},
               {"finish", finish},
               {"wheels", round.layout},
               {"price", PRIZES},
               {"spins", call.account.wheelSpins}};
    if (finish) {
        settle(call.account);
        reply["balance"] = coins(call.account.balance);
    }
    return reply;
}

Json collect(const Call& call) {
    settle(call.account);
    return {{"balance", coins(call.account.balance)}, {"spins", call.account.wheelSpins}};
}

constexpr std::array ROUTES{
    LobbyRoute{"wheel/init", start},
    LobbyRoute{"wheel/spin", spin},
    LobbyRoute{"wheel/collect", collect},
};

} // namespace

std::span<const LobbyRoute> wheelRoutes() {
    return ROUTES;
}

} // namespace solvenna::devserver
