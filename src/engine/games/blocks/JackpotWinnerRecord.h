// The last winner of a jackpot as the feature data of a jackpot game holds it: "minor" for the small jackpot and
// "major" for the big one, each {name, pic}. Panels read it; a bonus game that pays a jackpot writes the player into
// it.
#pragma once

#include "platform/core/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace solvenna::engine {

class CSlotGameServerInterface;

struct JackpotWinnerRecord {
    /// The feature data's key of each jackpot, by its index.
    static constexpr std::string_view KEYS[] = {"minor", "major"};

    /// Either may be missing, which leaves what a panel knows as it is.
    std::optional<std::string> name;
    std::optional<std::string> pic;

    /// The record of that jackpot in the feature data; empty when the data is not an object or lacks it.
    static JackpotWinnerRecord of(const Value& featureData, int index);

    /// Makes the winner the last one of jackpot `index`, and sets that jackpot's amount to 0, so that the panels show
    /// the new winner when they next read the data. What the server interface lacks, a feature object or an amount at
    /// that index, is skipped.
    static void write(CSlotGameServerInterface& server, int index, const std::string& name, const std::string& pic);
};

} // namespace solvenna::engine
