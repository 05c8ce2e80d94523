// The lobby's wheel of fortune. A round costs one of the player's spins, or nothing once a day; every turn adds to the
// round's win and brings more bankrupt sectors, until the player collects, goes bankrupt or reaches the last turn.
#include "devserver/Routes.h"

#include <algorithm>
#include <array>

namespace solvenna::devserver {
namespace {

constexpr int sectors = 20;
constexpr int bankruptSector = 0;
constexpr int jackpotSector = 7;
constexpr std::array prizes{250, 500, 750, 1000, 2000, 5000};
constexpr std::array<int, sectors> fullLayout{jackpotSector, 1, 3, 2, 4, 1, 5, 2, 3, 1, 6, 2, 4, 1, 3, 2, 5, 1, 4, 3};
/// The places that turn bankrupt, in that order: spread around the wheel, sparing the best prizes.
constexpr std::array<std::size_t, 9> bankruptPlaces{9, 19, 5, 15, 2, 12, 7, 17, 13};
constexpr int bankruptSectorsPerTurn = 2;
/// The last turn of a round pays five times its prize.
constexpr int turnsPerRound = 5;
constexpr int lastTurnFactor = 5;
/// The wheel slides off the jackpot sector all but once in this many times.
constexpr int jackpotOdds = 25;

std::vector<int> layoutAfter(int turns) {
    std::vector<int> layout(fullLayout.begin(), fullLayout.end());
    const auto count = std::min<std::size_t>(1 + turns * bankruptSectorsPerTurn, bankruptPlaces.size());
    for (std::size_t i = 0; i < count; ++i)
        layout[bankruptPlaces[i]] = bankruptSector;
    return layout;
}

int chooseSector(World& world, const std::vector<int>& layout) {
    const auto forced = world.takeForcedLuck();
    while (true) {
        const int selected = world.luck.below(layout.size());
        const int type = layout[static_cast<std::size_t>(selected)];
        if (type == jackpotSector ? !forced && world.luck.below(jackpotOdds) == 0
                                  : !forced || *forced == (type != bankruptSector))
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
    else if (call.world.secondsUntil(account.dailyBonusDue, dailyBonusSeconds) == 0)
        account.dailyBonusDue = call.world.now() + dailyBonusSeconds;
    else
        throw Refusal{"DAYBONUS_TIMENOTCOME"};
}

/// A round that the player left open is paid first.
Json start(const Call& call) {
    settle(call.account);
    call.account.wheel.layout = layoutAfter(0);
    return {{"wheels", call.account.wheel.layout}, {"price", prizes}, {"spins", call.account.wheelSpins}};
}

Json spin(const Call& call) {
    WheelRound& round = call.account.wheel;
    if (round.layout.empty())
        throw Refusal{"PARAMS_ERROR"};
    if (round.spinsMade++ == 0)
        payForRound(call);

    const int selected = chooseSector(call.world, round.layout);
    const int type = round.layout[static_cast<std::size_t>(selected)];
    const bool isPrize = type != bankruptSector && type != jackpotSector;
    const bool isLastTurn = round.spinsMade == turnsPerRound;
    Cents win = 0;
    if (isPrize) {
        win = prizes[static_cast<std::size_t>(type - 1)] * centsPerCoin * (isLastTurn ? lastTurnFactor : 1);
    } else if (type == jackpotSector) {
        win = call.world.jackpot();
        call.world.resetJackpot();
    }
    round.win = type == bankruptSector ? 0 : round.win + win;
    round.layout = layoutAfter(round.spinsMade);

    const bool finish = !isPrize || isLastTurn;
    Json reply{{"selected", selected},
               {"win", coins(win)},
               {"totalwin", coins(round.win)},
               {"winx5", isPrize && isLastTurn},
               {"finish", finish},
               {"wheels", round.layout},
               {"price", prizes},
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

constexpr std::array routes{
    LobbyRoute{"wheel/init", start},
    LobbyRoute{"wheel/spin", spin},
    LobbyRoute{"wheel/collect", collect},
};

}  // namespace

std::span<const LobbyRoute> wheelRoutes() {
    return routes;
}

}  // namespace solvenna::devserver
