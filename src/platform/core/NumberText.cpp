/*
 * Reads numbers from text and writes them as text or integers. The reading helpers share one view
 * and cut what they have consumed from its front, so their order matters: white space, sign, hex
 * prefix, digits. toNumber() then requires that only white space is left, while parseFloat() and
 * parseInt() ignore the rest. Text that is no number travels as NaN until an integer conversion
 * makes it 0.
 */
#include "platform/core/NumberText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace solvenna {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\r\f\v";
constexpr std::string_view INFINITY_WORD = "Infinity";
constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();
constexpr int MAX_RADIX = 36;

/// Numbers from 1e21 up and below 1e-6 are written with an exponent.
constexpr int MAX_PLAIN_DIGITS = 21;
constexpr int MAX_LEADING_ZEROS = 5;
constexpr int MAX_DECIMALS = 100;

void skipWhiteSpace(std::string_view& text) {
    // In a text that is all white space the search finds nothing and returns the largest size; the
    // minimum then removes the whole text.
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
}

double takeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative ? -1 : 1;
}

bool takeHexPrefix(std::string_view& text) {
    const bool found = text.starts_with("0x") || text.starts_with("0X");
    if (found)
        text.remove_prefix(2);
    return found;
}

int digitValue(char digit) {
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'z')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'Z')
        return digit - 'A' + 10;
    // Anything that is no digit gets a value too large for every allowed radix, which ends the
    // loop in takeDigits().
    return MAX_RADIX;
}

double takeDigits(std::string_view& text, int radix) {
    // At least one digit is required, so "0x" with nothing after it is NaN.
    if (text.empty() || digitValue(text.front()) >= radix)
        return NOT_A_NUMBER;
    // Summed as a double, so a long run of digits loses precision instead of overflowing. "ff" in
    // radix 16 gives 15, then 15 * 16 + 15 = 255.
    double number = 0;
    for (; !text.empty() && digitValue(text.front()) < radix; text.remove_prefix(1))
        number = number * radix + digitValue(text.front());
    return number;
}

/// For a decimal that no double holds: whether it is too small rather than too large.
bool underflows(std::string_view decimal) {
    const auto mark = std::min(decimal.find_first_of("eE"), decimal.size());
    const auto point = std::min(decimal.find('.'), mark);
    // Estimates the power of ten from the distance between the point and the first digit that is
    // not zero. "1e-400" gives 1 - 0 = 1, and 1 - 400 is negative: too small. "0.001e400" gives 1
    // - 4 = -3, and -3 + 400 is positive: too large.
    const double magnitude = static_cast<double>(point) - static_cast<double>(decimal.find_first_not_of("0."));
    return magnitude + (mark < decimal.size() ? parseInt(decimal.substr(mark + 1)) : 0) < 0;
}

double takeDecimal(std::string_view& text) {
    if (text.starts_with(INFINITY_WORD)) {
        text.remove_prefix(INFINITY_WORD.size());
        return UNBOUNDED;
    }
    // Keeps out what from_chars() would accept but is no number here: "inf", "nan" and a second
    // minus sign.
    if (text.empty() || (digitValue(text.front()) >= 10 && text.front() != '.'))
        return NOT_A_NUMBER;
    double number = NOT_A_NUMBER;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const auto length = static_cast<std::size_t>(end - text.data());
    // In this case from_chars() leaves the number untouched but still sets the end, so the whole
    // decimal is consumed.
    if (error == std::errc::result_out_of_range)
        number = underflows(text.substr(0, length)) ? 0 : UNBOUNDED;
    text.remove_prefix(length);
    return number;
}

/// Whether the number lies exactly halfway between two texts with that many decimals.
bool isExactHalf(double number, int decimals) {
    // A half at that decimal is an odd multiple of 1 / 2^(decimals + 1). For 0.125 and 2 decimals,
    // 0.125 * 8 = 1 is odd. For 1.005 it is about 8.04, so it is no exact half. Scaling by a power
    // of two adds no rounding error.
    return std::fmod(std::ldexp(number, decimals + 1), 2) == 1;
}

std::string roundUpLastDigit(std::string digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit == '.')
            continue;
        if (*digit != '9') {
            ++*digit;
            return digits;
        }
        *digit = '0';
    }
    // Reached only when all digits were 9 and have become 0: "9.99" turns into "0.00" and then
    // "10.00".
    return "1" + digits;
}

} // namespace

double toNumber(std::string_view text) {
    skipWhiteSpace(text);
    if (text.empty())
        return 0;
    const double sign = takeSign(text);
    const double number = takeHexPrefix(text) ? takeDigits(text, 16) : takeDecimal(text);
    skipWhiteSpace(text);
    return text.empty() ? sign * number : NOT_A_NUMBER;
}

std::uint32_t toUint(double number) {
    constexpr double modulus = 4294967296.0;
    if (!std::isfinite(number))
        return 0;
    // fmod() keeps the sign and brings the value within 64 bits, so the first cast is defined and
    // the second wraps. -1.5 becomes -1 and then 4294967295.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, modulus)));
}

std::uint32_t toUint(std::string_view text) {
    return toUint(toNumber(text));
}

int toInt(double number) {
    // The upper half of the unsigned range comes out negative: 3000000000 gives -1294967296.
    return static_cast<int>(toUint(number));
}

int toInt(std::string_view text) {
    return toInt(toNumber(text));
}

std::int64_t toInt64(double number) {
    // This is 2^63, one more than the largest result, which a double cannot hold exactly. Its
    // negative is the smallest result and needs no such care.
    constexpr double limit = 9223372036854775808.0;
    if (std::isnan(number))
        return 0;
    if (number >= limit)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::max(number, -limit));
}

double parseFloat(std::string_view text) {
    skipWhiteSpace(text);
    const double sign = takeSign(text);
    return sign * takeDecimal(text);
}

double parseInt(std::string_view text, int radix) {
    skipWhiteSpace(text);
    const double sign = takeSign(text);
    // Radix 16 takes the prefix as well, but other radices do not: "0x1F" in radix 10 is 0, read
    // up to the "x".
    if ((radix == 0 || radix == 16) && takeHexPrefix(text))
        radix = 16;
    else if (radix == 0)
        radix = 10;
    return radix < 2 || radix > MAX_RADIX ? NOT_A_NUMBER : sign * takeDigits(text, radix);
}

std::string numberText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (number < 0)
        return "-" + numberText(-number);
    // Negative zero also ends here and loses its sign.
    if (number == 0)
        return "0";
    if (std::isinf(number))
        return std::string(INFINITY_WORD);

    char buffer[32];
    // Without a precision, to_chars() writes the fewest digits that read back as the same number:
    // 1234.5 gives "1.2345e+03", split below into mantissa and exponent.
    char* end = std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific).ptr;
    char* mark = std::find(buffer, end, 'e');
    const std::string mantissa(buffer, mark);
    const int exponent = toInt(std::string_view(mark + 1, end));
    // 0.000001 has the exponent -6 and is still written plainly.
    if (exponent >= MAX_PLAIN_DIGITS || exponent < -MAX_LEADING_ZEROS - 1)
        return fmt::format("{}e{:+}", mantissa, exponent);

    std::string digits = mantissa;
    std::erase(digits, '.');
    // 0.00015 has the exponent -4 and the digits "15", so three zeros follow the point.
    if (exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    // For 1234.5 the point goes after 4 of the digits "12345"; for 1200 the digits "12" are filled
    // up to 4 with zeros.
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() > wholeDigits)
        return digits.insert(wholeDigits, 1, '.');
    return digits.append(wholeDigits - digits.size(), '0');
}

std::string toFixed(double number, int decimals) {
    if (!std::isfinite(number) || std::abs(number) >= 1e21)
        return numberText(number);
    if (number < 0)
        return "-" + toFixed(-number, decimals);
    // Only negative zero is changed here; it would otherwise be written with a minus sign.
    number = std::abs(number);
    decimals = std::clamp(decimals, 0, MAX_DECIMALS);
    if (!isExactHalf(number, decimals))
        return fmt::format("{:.{}f}", number, decimals);

    // Formatting would round a half to even.
    std::string exact = fmt::format("{:.{}f}", number, decimals + 1);
    // One decimal more shows the half as a final 5, which is cut off before rounding up: "0.125"
    // becomes "0.12" and then "0.13". With no decimals the point goes too: "2.5" becomes "2" and
    // then "3".
    exact.resize(exact.size() - (decimals == 0 ? 2 : 1));
    return roundUpLastDigit(exact);
}

double roundHalfUp(double number) {
    const double below = std::floor(number);
    // Adding 0.5 before the floor could itself round up, making 1 of the largest double below 0.5.
    // NaN and the infinities fail the test and come back unchanged.
    return number - below >= 0.5 ? below + 1 : below;
}

} // namespace solvenna
