// The ring of symbols that a reel runs along. Positions grow upwards, and any integer names one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace solvenna::engine {

struct SymbolGroupVO;

class ReelStrip {
public:
    ReelStrip() = default;
    explicit ReelStrip(std::vector<int> symbols) : symbols_(std::move(symbols)) {}

    int length() const { return static_cast<int>(symbols_.size()); }
    /// The same position, from 0 to length - 1.
    int correctIdx(int position) const;
    int operator[](int position) const { return symbols_[correctIdx(position)]; }
    bool isUniform() const;
    /// From the top down, as it is configured.
    std::string toString() const;

    /// The lowest position from which the strip shows these symbols upwards. A flagged one matches anything.
    std::optional<int> getSequenceIdx(const std::vector<int>& symbols, const std::vector<bool>& wildcards) const;
    /// How far above the foot of a tall symbol the position lies; 0 at its foot and outside of any.
    int isGroups(const std::vector<SymbolGroupVO>& groups, int position) const;

    void append(const std::vector<int>& symbols);
    void replace(int from, int to);

private:
    bool matches(int position, const std::vector<int>& symbols, const std::vector<bool>& wildcards = {}) const;

    std::vector<int> symbols_;
};

} // namespace solvenna::engine
