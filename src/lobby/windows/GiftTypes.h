// The words of the gift protocol.
#pragma once

#include <string_view>

namespace solvenna::lobby {

inline constexpr std::string_view GIFT_COINS = "CREDITS";
inline constexpr std::string_view GIFT_SPINS = "SPINS";
/// The server's answer to a gift that it has handed over.
inline constexpr std::string_view GIFT_ACCEPTED = "UPDATE_SUCCESS";

} // namespace solvenna::lobby
