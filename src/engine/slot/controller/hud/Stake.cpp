/*
 * Changes the stake held by the game server, with each new bet taken from the server's list
 * through chooseBet, which refuses an index outside it.
 */
#include "engine/slot/controller/hud/Stake.h"

#include "engine/slot/server/CSlotGameServerInterface.h"

#include <algorithm>
#include <cmath>

namespace solvenna::engine {

namespace {

/// A stake that only rounding has put above the balance is still covered.
constexpr double TOLERANCE = 0.001;

} // namespace

bool Stake::isAffordable() {
    return slotServer().GetFullBet() <= slotServer().GetBalance() + TOLERANCE;
}

int Stake::betIndex() {
    const auto& bets = slotServer().GetBets();
    const auto found = std::ranges::find(bets, slotServer().GetCurrentBet());
    return found == bets.end() ? -1 : static_cast<int>(found - bets.begin());
}

int Stake::betCount() {
    return static_cast<int>(slotServer().GetBets().size());
}

bool Stake::chooseBet(int index) {
    if (index < 0 || index >= betCount())
        return false;
    slotServer().SetCurrentBet(slotServer().GetBets()[index]);
    return true;
}

void Stake::chooseNearestTotal(double totalBet) {
    const auto& bets = slotServer().GetBets();
    // A total of 50 on 20 lines wants 2.5 per line; of the bets 2 and 3, equally near, the first
    // in the list is taken.
    const double wanted = totalBet / slotServer().GetLinesCount();
    const auto nearest = std::ranges::min_element(bets, {}, [wanted](double bet) { return std::abs(bet - wanted); });
    chooseBet(static_cast<int>(nearest - bets.begin()));
}

void Stake::lowerToBalance() {
    while (slotServer().GetFullBet() > slotServer().GetBalance() + TOLERANCE) {
        // At the first bet this asks for index -1 and is refused, so the lines go down instead.
        // With one line left the loop ends, even if the stake still exceeds the balance.
        if (chooseBet(betIndex() - 1))
            continue;
        if (slotServer().GetLinesCount() <= 1)
            return;
        slotServer().PrevLine();
    }
}

} // namespace solvenna::engine
