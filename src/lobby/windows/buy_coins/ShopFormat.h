// The shop's grouping of digits. It walks the text itself, so it differs from the lobby's helper of the same name
// for texts that the shop never writes: "0." gives "0", and a fraction is grouped in threes too.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace solvenna::lobby::shop {

struct FormatString {
    static constexpr std::string_view SEPARATOR = ",";

    /// "100000" gives "100,000"; "1234.5" gives "1,234.5".
    static std::string toPositionalNotation(std::string_view number) {
        if (number == "0.")
            return "0";
        std::string reversed;
        int counter = 0;
        for (auto each = number.rbegin(); each != number.rend(); ++each) {
            if (*each == '.')
                counter = -1;
            if (counter == 3) {
                reversed += SEPARATOR;
                counter = 0;
            }
            reversed += *each;
            ++counter;
        }
        std::ranges::reverse(reversed);
        return reversed;
    }
};

} // namespace solvenna::lobby::shop
