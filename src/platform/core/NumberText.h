// The one set of conversions between texts, numbers and integers. Servers and configuration files are loose about
// types, so none of these fails: what is not a number is NaN, and NaN is the integer 0.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace solvenna {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// The whole text as a decimal or "0x" number, white space around it ignored. "" is 0 and "12px" is NaN.
double toNumber(std::string_view text);

/// Cuts the fraction and wraps into 32 bits. NaN and the infinities are 0. Use it in place of a cast, which is
/// undefined for those.
int toInt(double number);
int toInt(std::string_view text);
std::uint32_t toUint(double number);
std::uint32_t toUint(std::string_view text);

/// Cuts the fraction and clamps into 64 bits, for amounts and times that outgrow an int. NaN is 0.
std::int64_t toInt64(double number);

/// The number that the text starts with: "1.5em" is 1.5, "" is NaN.
double parseFloat(std::string_view text);

/// The whole number that the text starts with: "12.9px" is 12, "" is NaN. Radix 0 means 10, or 16 after "0x".
double parseInt(std::string_view text, int radix = 0);

/// The shortest text that reads back as the same number: "3", "0.1", "1e+21", "NaN", "-Infinity".
std::string numberText(double number);

/// Exactly that many decimals, halves going away from zero: toFixed(0.125, 2) is "0.13".
std::string toFixed(double number, int decimals);

/// The nearest whole number, halves going up: 2.5 is 3 and -2.5 is -2.
double roundHalfUp(double number);

} // namespace solvenna
