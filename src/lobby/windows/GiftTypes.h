// The words of the gift protocol.
#pragma once

#include <string_view>

namespace solvenna::lobby {

inline constexpr std::string_view GIFT_TYPE_5_CREDITS = "CREDITS";
inline constexpr std::string_view GIFT_TYPE_5_SPINS = "SPINS";
/// The server's answer to a gift that it has handed over.
inline constexpr std::string_view GIFT_ACCEPTED = "UPDATE_SUCCESS";

} // namespace solvenna::lobby
