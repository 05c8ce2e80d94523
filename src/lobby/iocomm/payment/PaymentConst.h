// The item types of a web payment, as the lobby server knows them.
#pragma once

#include <string_view>

namespace solvenna::lobby {

struct PaymentConst {
    static constexpr std::string_view PAYMENT_WALL_COINS = "COINS";
    static constexpr std::string_view PAYMENT_WALL_WHEEL = "MOBILEWHEEL";
};

} // namespace solvenna::lobby
