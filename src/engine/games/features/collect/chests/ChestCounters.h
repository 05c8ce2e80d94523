// The chests of a meter whose server fills several counters at once, "c0;m0;c1;m1;c2;m2": what each holds, which of
// them grew at the last reading, and the string that the end of a run leaves once the full ones have been emptied.
#pragma once

#include "engine/slot/utils/FeatureStrings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace solvenna::engine {

using Chest = CurrentMaxCollectResponseVO;

class ChestCounters {
public:
    /// How a reading treats what the server sends.
    enum class Take {
        /// Every count and maximum as it stands.
        Everything,
        /// Only a count that rose; the maxima of the first reading stay.
        RisesOnly,
    };

    explicit ChestCounters(int count = 3) : chests_(static_cast<std::size_t>(count)) {}

    /// Reads a string, a malformed one as empty chests of 15, and marks the chests whose count rose. True if a count
    /// that it takes changed.
    bool read(std::string_view text, Take take = Take::Everything);

    int size() const { return static_cast<int>(chests_.size()); }
    const Chest& at(int index) const { return chests_.at(static_cast<std::size_t>(index)); }
    bool rose(int index) const { return rose_.at(static_cast<std::size_t>(index)); }
    /// The highest chest that rose at the last reading, or -1.
    int lastRisen() const;
    /// The first full chest, the lowest first.
    std::optional<int> firstFull() const;

    /// "3/15", a full chest being shown as it will be once it has been emptied when `lowered`.
    std::string text(int index, bool lowered = false) const;
    /// A share of 0 to 1 for a bar.
    double share(int index, bool lowered = false) const;
    /// The string of the chests, each full one lowered by its maximum when `lowered`; the chests themselves stay.
    std::string fields(bool lowered, bool trailingSeparator = false) const;
    /// Lowers a full chest by its maximum.
    void lower(int index);

    static bool isFull(const Chest& chest) { return chest.colectedCount >= chest.maxCount; }

private:
    Chest lowered(int index) const;

    std::vector<Chest> chests_;
    std::vector<bool> rose_ = std::vector<bool>(chests_.size());
    bool read_ = false;
};

/// The number of reels, of `rows` cells each in the window's order, that show the symbol at least once.
int reelsShowing(const std::vector<int>& window, int symbol, int rows);

} // namespace solvenna::engine
