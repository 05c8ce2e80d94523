/*
 * Groups the digits of amounts and takes the separators out again, strips white space, and writes
 * seconds as a clock time.
 */
#include "lobby/utils/FormatString.h"

#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/text/MoneyFormatter.h"

namespace solvenna::lobby {

std::string FormatString::toPositionalNotation(std::string_view number) {
    // Without a point the whole text is the integer part. For "1234567.89" the point is at 7:
    // "1234567" is grouped, and ".89" is appended as it stands.
    const std::size_t point = std::min(number.find('.'), number.size());
    return concat(MoneyFormatter::getFull(toNumber(number.substr(0, point)), true), number.substr(point));
}

std::string FormatString::fromPositionalNotation(std::string_view text) {
    return replaceAll(text, SEPARATOR, "");
}

std::string FormatString::removeSpaces(std::string_view text) {
    return replaceAll(text, " ", "");
}

// One pass with one flag: "  |a\n\n |b" gives "a\nb". Spaces and bars after a line's first kept
// character stay.
std::string FormatString::trim(std::string_view text) {
    // A line break at the start of a line is leading white space too, so empty lines go with it.
    constexpr std::string_view LEADING = " \t\r\n|";
    std::string trimmed;
    bool atLineStart = true;
    for (const char each : text) {
        if (atLineStart && LEADING.find(each) != std::string_view::npos)
            continue;
        trimmed += each;
        atLineStart = each == '\n';
    }
    return trimmed;
}

// Hours are neither padded nor wrapped at a day: 3725 gives "1:02:05", and 90000 gives "25:00:00".
std::string FormatString::timeFromSeconds(int seconds) {
    return concat(seconds / 3600, ':', padLeft(concat(seconds % 3600 / 60), 2), ':', padLeft(concat(seconds % 60), 2));
}

} // namespace solvenna::lobby
