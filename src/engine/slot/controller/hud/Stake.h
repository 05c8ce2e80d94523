// The player's stake, which is the bet per line times the lines. Whatever is done to it here, the bet stays one that
// the server offers.
#pragma once

#include <limits>

namespace solvenna::engine {

/// The count of an auto spin that runs until it is stopped.
inline constexpr int ENDLESS_AUTO_SPINS = std::numeric_limits<int>::max();

struct Stake {
    static bool isAffordable();
    /// The place of the bet in the server's list, or -1.
    static int betIndex();
    static int betCount();
    /// False, with nothing changed, if the list has no such place.
    static bool chooseBet(int index);
    static void chooseNearestTotal(double totalBet);
    /// Lowers the bet and then the lines, as far as is needed and possible.
    static void lowerToBalance();
};

} // namespace solvenna::engine
