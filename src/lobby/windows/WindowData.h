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
    /// Empty captions are "OK" and "No".
    std::string yesLabel = {};
    std::string noLabel = {};
};

/// Texts, numbers and lists are a Value; so is "nothing".
using WindowData = std::variant<Value, PromoVO, CoinsPriceVO, PromptData>;

/// The data if it is of that kind, and otherwise an empty one.
template <class Kind>
Kind dataAs(const WindowData& data) {
    const Kind* held = std::get_if<Kind>(&data);
    return held ? *held : Kind{};
}

} // namespace solvenna::lobby
