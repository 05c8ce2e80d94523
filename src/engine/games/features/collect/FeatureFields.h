// The fields of a feature string such as "3;10;250.5", counted from 0. Reading never fails: a field that is missing,
// empty or not a number is 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace solvenna::engine {

/// How far the player has come towards one prize.
struct MeterCount {
    int count = 0;
    int maximum = 0;

    /// Without a maximum there is nothing to win, so a malformed string fills no meter.
    bool isFull() const { return maximum > 0 && count >= maximum; }
    /// From 0 to 1.
    double share() const;
    /// "3/10"
    std::string text() const;

    bool operator==(const MeterCount&) const = default;
};

class FeatureFields {
public:
    explicit FeatureFields(std::string_view text);

    /// What the running game's server said last, or a meter wrote back since.
    static FeatureFields current();

    int size() const;
    /// A fraction is cut.
    int integer(int index) const;
    double amount(int index) const;
    /// The count at `index`, with the maximum that follows it.
    MeterCount counter(int index) const { return {integer(index), integer(index + 1)}; }

    /// Adds empty fields up to `index` where there are too few.
    FeatureFields& set(int index, int value);
    std::string text() const;
    /// Makes this the current string until the next reply brings one. The server does not learn of it.
    void writeBack() const;

private:
    std::vector<std::string> fields_;
};

} // namespace solvenna::engine
