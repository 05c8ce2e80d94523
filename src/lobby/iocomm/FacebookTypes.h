// The small types of the social-network client.
#pragma once

#include "platform/core/OwnedCallback.h"

#include <string>

namespace solvenna::lobby {

/// How a dialog ended.
struct FacebookRequestResult {
    bool success = false;
    /// The chosen recipients, joined with commas.
    std::string ids = {};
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
