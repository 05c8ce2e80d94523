// The server counts money in whole hundredths of a coin, so that balances add up exactly.
#pragma once

#include <cmath>
#include <cstdint>

namespace solvenna::devserver {

using Cents = std::int64_t;

inline constexpr Cents CENTS_PER_COIN = 100;

inline Cents toCents(double coins) {
    return std::llround(coins * CENTS_PER_COIN);
}

constexpr double toCoins(Cents cents) {
    return static_cast<double>(cents) / CENTS_PER_COIN;
}

} // namespace solvenna::devserver
