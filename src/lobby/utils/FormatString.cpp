#include "lobby/utils/FormatString.h"

#include "platform/core/Strings.h"

namespace solvenna::lobby {

std::string FormatString::toPositionalNotation(std::string_view number) {
    constexpr std::size_t GROUP = 3;
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    std::string text(number);
    for (std::size_t end = std::min(text.find('.'), text.size()); end > firstDigit + GROUP; end -= GROUP)
        text.insert(end - GROUP, 1, SEPARATOR.front());
    return text;
}

std::string FormatString::fromPositionalNotation(std::string_view text) {
    return replaceAll(text, SEPARATOR, "");
}

std::string FormatString::removeSpaces(std::string_view text) {
    return replaceAll(text, " ", "");
}

std::string FormatString::trim(std::string_view text) {
    auto lines = split(solvenna::trim(text), "\n");
    for (std::string& line : lines)
        line = solvenna::trim(line);
    return join(lines, "\n");
}

std::string FormatString::timeFromSeconds(int seconds) {
    return concat(seconds / 3600, ':', padLeft(concat(seconds % 3600 / 60), 2), ':', padLeft(concat(seconds % 60), 2));
}

} // namespace solvenna::lobby
