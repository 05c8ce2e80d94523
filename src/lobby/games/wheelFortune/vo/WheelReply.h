// The server's answer to the start of a round, or to a spin.
#pragma once

#include "platform/core/Value.h"

namespace solvenna::lobby::wheel {

/// The two sector types that are not prizes.
inline constexpr int BANKRUPT_SECTOR = 0;
inline constexpr int JACKPOT_SECTOR = 7;

struct WheelReply {
    /// The sector types for the next spin.
    std::vector<int> wheels;
    /// The prizes of the sector types, from type 1 on.
    std::vector<double> price;
    /// Where the wheel stops, as an index into the layout of the reply before this one.
    int selected = -1;
    double win = 0;
    double totalwin = 0;
    /// The round is over, and the server has paid it.
    bool finish = false;
    int spins = 0;
    bool winx5 = false;

    static WheelReply from(const Value& result) {
        return {.wheels = result["wheels"].integers(),
                .price = result["price"].numbersAt(0),
                .selected = result["selected"].integerOr(-1),
                .win = result.numberAt("win", 0),
                .totalwin = result.numberAt("totalwin", 0),
                .finish = result["finish"].truthy(),
                .spins = result["spins"].integer(),
                .winx5 = result["winx5"].truthy()};
    }

    double prizeOf(int type) const { return type >= 1 && type <= std::ssize(price) ? price[type - 1] : 0; }
};

} // namespace solvenna::lobby::wheel
