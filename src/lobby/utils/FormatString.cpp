#include "lobby/utils/FormatString.h"

#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::lobby {

std::string FormatString::toPositionalNotation(std::string_view number) {
    const std::size_t point = std::min(number.find('.'), number.size());
    return concat(MoneyFormatter::getFull(toNumber(number.substr(0, point)), true), number.substr(point));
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
