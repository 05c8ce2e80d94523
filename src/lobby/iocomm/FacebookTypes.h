// The small types of the social-network client.
#pragma once

#include "platform/core/OwnedCallback.h"
#include "platform/core/Value.h"

namespace solvenna::lobby {

/// How a dialog or a request ended.
struct FacebookRequestResult {
    bool success = false;
    /// The chosen recipients, joined with commas.
    std::string ids = {};
    /// Of a raw response: its list, and the whole of it.
    Value friends = {};
    Value data = {};
};

using DialogCallback = OwnedCallback<const FacebookRequestResult&>;

/// The `source` of a shared link.
struct PublishSourceID {
    static constexpr std::string_view BADGE = "1001";
    static constexpr std::string_view JACKPOT = "1002";
    static constexpr std::string_view LEVEL_UP = "1003";
    static constexpr std::string_view BONUS_ROUND = "1004";
    static constexpr std::string_view SCREENSHOT = "1006";
};

} // namespace solvenna::lobby
