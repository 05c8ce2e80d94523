// The wheel's money texts.
#pragma once

#include "lobby/utils/FormatString.h"
#include "platform/core/NumberText.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::lobby::wheel {

// Rounds the amount that MoneyFormatter::shownAmount() gives to whole digits and only then groups
// them, so no separator is in the text while it is rounded.
struct Utils {
    static std::string toPositionalNotation(std::string_view digits) {
        return FormatString::toPositionalNotation(digits);
    }
    /// 1234.5 gives "1,235".
    static std::string wholeMoney(double amount) {
        return toPositionalNotation(toFixed(MoneyFormatter::shownAmount(amount), 0));
    }
};

} // namespace solvenna::lobby::wheel
