// What a window or an alert is opened with.
#pragma once

#include "lobby/sharedinfo/Prices.h"
#include "platform/core/OwnedCallback.h"
#include "platform/core/Value.h"

#include <variant>

namespace solvenna::lobby {

/// A question with its two answers.
struct PromptData {
    std::string text;
    OwnedCallback<> yesCallback;
    OwnedCallback<> noCallback;
};

/// Texts, numbers and lists are a Value; so is "nothing".
using WindowData = std::variant<Value, PromoVO, CoinsPriceVO, PromptData>;

} // namespace solvenna::lobby
