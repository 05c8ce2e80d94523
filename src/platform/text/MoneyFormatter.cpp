/*
 * Turns amounts into texts in two stages: shownAmount() first replaces a number that is not
 * finite, then the amount is either written out as it is or, from 1000 up, grouped by commas or
 * scaled to a postfix. The stages keep that order because the comparisons after it expect a finite
 * number. trimZeros() stands apart and works on a finished text.
 */
#include "platform/text/MoneyFormatter.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"

#include <array>
#include <cmath>

namespace solvenna {

namespace {

constexpr double ROUND_TO_ZERO = 0.01;
constexpr double THOUSAND_VALUE = 1000;
constexpr double TRESHOLD_FRACTIONS = 100;
constexpr std::array POSTFIXES{"", "K", "M", "B", "T"};
constexpr std::string_view DIGITS = "0123456789";

bool isSmall(double value) {
    // Negative amounts of any size count as small, so they get neither commas nor a postfix.
    return !(value >= THOUSAND_VALUE);
}

std::string smallText(double value, bool truncFractions) {
    const bool whole = truncFractions || value < ROUND_TO_ZERO || value >= TRESHOLD_FRACTIONS;
    return toFixed(value, whole ? 0 : 2);
}

struct Scaled {
    double value;
    const char* postfix;
};

/// Dividing once too often and multiplying back decides how halves round, so it must stay that way.
Scaled scaled(double value) {
    std::size_t magnitude = 0;
    value /= THOUSAND_VALUE;
    // 12345 becomes 12.345, then 0.012345 with "K", and is returned as 12.345. The second
    // condition stops at the last postfix, so 1e15 gives 1000 with "T".
    while (value >= 1 && magnitude + 1 < POSTFIXES.size()) {
        value /= THOUSAND_VALUE;
        ++magnitude;
    }
    return {value * THOUSAND_VALUE, POSTFIXES[magnitude]};
}

} // namespace

std::string MoneyFormatter::getPlain(double value) {
    return numberText(shownAmount(value));
}

double MoneyFormatter::shownAmount(double value) {
    if (std::isfinite(value))
        return value;
    logLine(concat("Amount ", numberText(value), " shown as 0"));
    return 0;
}

std::string MoneyFormatter::getFull(double value, bool truncFractions) {
    value = shownAmount(value);
    if (isSmall(value))
        return smallText(value, truncFractions);
    std::string text = toFixed(value, 0);
    if (text.find_first_not_of(DIGITS) != std::string::npos)
        return text;
    // Going from the right keeps the positions still to come valid: "1234567" becomes "1234,567",
    // then "1,234,567".
    for (std::size_t groupEnd = text.size(); groupEnd > 3; groupEnd -= 3)
        text.insert(groupEnd - 3, 1, ',');
    return text;
}

std::string MoneyFormatter::getShort(double value, bool isTruncFractions) {
    value = shownAmount(value);
    if (isSmall(value))
        return smallText(value, isTruncFractions);
    const Scaled amount = scaled(value);
    return toFixed(amount.value, amount.value < TRESHOLD_FRACTIONS ? 2 : 1) + amount.postfix;
}

std::string MoneyFormatter::getSuperShort(double value, bool isTruncFractions) {
    value = shownAmount(value);
    if (isSmall(value))
        return smallText(value, isTruncFractions);
    const Scaled amount = scaled(value);
    // The unscaled amount is compared here, so two decimals end at 100K and 1.23M shows as "1M".
    return toFixed(amount.value, value < TRESHOLD_FRACTIONS * THOUSAND_VALUE ? 2 : 0) + amount.postfix;
}

std::string MoneyFormatter::trimZeros(std::string_view text) {
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return std::string(text);
    // Without a postfix the search finds nothing, and the text's end takes its place.
    const std::size_t postfix = std::min(text.find_first_not_of(DIGITS, point + 1), text.size());
    const std::size_t lastKept = text.find_last_not_of('0', postfix - 1);
    return std::string(text.substr(0, lastKept == point ? point : lastKept + 1)).append(text.substr(postfix));
}

} // namespace solvenna
