// Amounts of coins as texts. Below 1000 all three forms agree: two decimals from 0.01 up to 100 unless fractions are
// cut, and else none. Callers add the currency sign. No amount text says "NaN" or "Infinity": those show as 0.
#pragma once

#include <string>
#include <string_view>

namespace solvenna {

class MoneyFormatter {
public:
    /// "1,234,567"
    static std::string getFull(double value, bool truncFractions = false);
    /// "12.35K", "123.5K", "1.23M"
    static std::string getShort(double value, bool isTruncFractions = false);
    /// "12.35K", "123K", "1M"
    static std::string getSuperShort(double value, bool isTruncFractions = false);
    /// "1234567.5": the shortest text of the number, for counts of coins and multiples of a bet that games show bare.
    static std::string getPlain(double value);

    /// The amount that a text shows: NaN and the infinities are 0, with a log line. Every amount text passes its
    /// number through this, the other formatters of the lobby and the engine too.
    static double shownAmount(double value);

    /// Drops zero decimals from one of these texts: "1.50K" becomes "1.5K", and "2.00" becomes "2".
    static std::string trimZeros(std::string_view text);
};

} // namespace solvenna
