// Texts of amounts and times, and the removal of white space.
#pragma once

#include <string>
#include <string_view>

namespace solvenna::lobby {

struct FormatString {
    static constexpr std::string_view SEPARATOR = ",";

    /// "1234567.89" gives "1,234,567.89".
    static std::string toPositionalNotation(std::string_view number);
    static std::string fromPositionalNotation(std::string_view text);
    static std::string removeSpaces(std::string_view text);
    /// Drops the white space and the bars that start each line; what ends a line stays.
    static std::string trim(std::string_view text);
    /// 125 gives "0:02:05".
    static std::string timeFromSeconds(int seconds);
};

} // namespace solvenna::lobby
