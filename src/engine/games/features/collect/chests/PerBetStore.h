// The feature strings of a game whose server keeps a meter for every bet apart. The bets reply brings a list of
// {bet, items}, a spin reply the string of the bet just played; a change of bet then shows that bet's meter without
// asking the server.
#pragma once

#include "platform/core/Value.h"

#include <map>
#include <string>
#include <string_view>

namespace solvenna::engine {

class PerBetStore {
public:
    /// The bet in hundredths, as the spin request sends it. Rounded: 0.57 is 57, although the product is 56.99...
    static int keyOf(double bet);

    /// Takes what a reply brought for the current bet: a list record by record, or a string for that bet alone.
    /// Nothing, or a list entry that is no record, is logged under the meter's name; entries before it stay.
    void store(const Value& data, double currentBet, std::string_view meterName);

    /// Replaces the string of that bet.
    void replace(double bet, std::string text) { entries_[keyOf(bet)] = std::move(text); }

    /// The string of that bet, or the fallback for a bet that has never been played.
    std::string entry(double bet, std::string_view fallback) const;

private:
    std::map<int, std::string> entries_;
};

} // namespace solvenna::engine
