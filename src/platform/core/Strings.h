// Small operations on UTF-8 texts, and `concat`, the way to build a text from parts.
#pragma once

#include "platform/core/NumberText.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace solvenna {

/// Appends a text, a character, a number, a flag ("true"), an enumerator's number, or anything with `toString()`.
template <class Part>
void appendText(std::string& text, const Part& part) {
    if constexpr (std::is_convertible_v<const Part&, std::string_view> || std::is_same_v<Part, char>)
        text += part;
    else if constexpr (std::is_same_v<Part, bool>)
        text += part ? "true" : "false";
    else if constexpr (std::is_integral_v<Part>)
        text += std::to_string(part);
    else if constexpr (std::is_floating_point_v<Part>)
        text += numberText(static_cast<double>(part));
    else if constexpr (std::is_enum_v<Part>)
        text += std::to_string(static_cast<long long>(part));
    else
        text += part.toString();
}

/// concat("reel", 3, "_", 1.5) is "reel3_1.5".
template <class... Parts>
std::string concat(const Parts&... parts) {
    std::string text;
    (appendText(text, parts), ...);
    return text;
}

/// The elements of any list, written as `concat` writes them.
template <class List>
std::string join(const List& list, std::string_view separator) {
    std::string text;
    std::string_view lead;
    for (const auto& element : list) {
        text += lead;
        appendText(text, element);
        lead = separator;
    }
    return text;
}

/// Keeps empty pieces and never trims, so "" gives one empty piece. An empty separator splits into characters.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// The pieces of `split` through `toInt` or `toNumber`, except that "" gives no pieces.
std::vector<int> splitInts(std::string_view text, std::string_view separator = ",");
std::vector<double> splitNumbers(std::string_view text, std::string_view separator = ",");

std::string trim(std::string_view text);
bool contains(std::string_view text, std::string_view part);
std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Fills on the left up to that many characters: padLeft("7", 2) is "07".
std::string padLeft(std::string_view text, int length, char fill = '0');

/// Case is changed in every script, whatever the user's locale.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
bool equalsIgnoringCase(std::string_view left, std::string_view right);

/// Malformed bytes decode as the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);
int characterCount(std::string_view text);

/// Up to `count` characters (not bytes) from the character `first` on; never out of range.
std::string substring(std::string_view text, int first, int count = std::numeric_limits<int>::max());

} // namespace solvenna
