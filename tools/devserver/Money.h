// The server counts money in whole hundredths of a coin, so that balances add up exactly.
#pragma once

#include <cmath>
#include <cstdint>

namespace solvenna::devserver {

using Cents = std::int64_t;

inline constexpr Cents centsPerCoin = 100;

inline Cents toCents(double coins) {
    return std::llround(coins * centsPerCoin);
}

constexpr double toCoins(Cents cents) {
    return static_cast<double>(cents) / centsPerCoin;
}

}  // namespace solvenna::devserver
