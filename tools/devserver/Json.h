// The server's JSON type. Private to the library: it is slow to compile.
#pragma once

#include "devserver/Money.h"

#include <nlohmann/json.hpp>

namespace solvenna::devserver {

using Json = nlohmann::json;

/// An amount as replies carry it: in coins, without a fraction when it is whole.
inline Json coins(Cents cents) {
    return cents % CENTS_PER_COIN == 0 ? Json(cents / CENTS_PER_COIN) : Json(toCoins(cents));
}

/// Never throws on text from a request that is not UTF-8.
inline std::string toText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace solvenna::devserver
