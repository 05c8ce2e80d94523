/*
 * Searches a ring of symbols for columns and tall symbols. Sequences are compared through
 * operator[], which wraps the position, so a match may run over the end of the list.
 */
#include "engine/slot/slotmover/sequence_mover/ReelStrip.h"

#include "engine/slot/vo/GameVO.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna::engine {

// The remainder of a negative number is negative, hence the second round: with length 10, -3
// becomes 7. The strip must not be empty.
int ReelStrip::correctIdx(int position) const {
    return (position % length() + length()) % length();
}

bool ReelStrip::isUniform() const {
    return std::ranges::count(symbols_, symbols_.front()) == length();
}

std::string ReelStrip::toString() const {
    return join(std::vector(symbols_.rbegin(), symbols_.rend()), ",");
}

bool ReelStrip::matches(int position, const std::vector<int>& symbols, const std::vector<bool>& wildcards) const {
    for (int k = 0; k < countOf(symbols); ++k)
        if ((*this)[position + k] != symbols[k] && !(hasIndex(wildcards, k) && wildcards[k]))
            return false;
    return true;
}

std::optional<int> ReelStrip::getSequenceIdx(const std::vector<int>& symbols,
                                             const std::vector<bool>& wildcards) const {
    for (int position = 0; position < length(); ++position)
        if (matches(position, symbols, wildcards))
            return position;
    return {};
}

// Tries each group with its foot at 1, 2 and more places below the position. With a group of 3
// whose foot is at 5, position 7 gives 2.
int ReelStrip::isGroups(const std::vector<SymbolGroupVO>& groups, int position) const {
    for (const SymbolGroupVO& group : groups)
        for (int offset = 1; offset < countOf(group.sequence); ++offset)
            if (matches(position - offset, group.sequence))
                return offset;
    return 0;
}

void ReelStrip::append(const std::vector<int>& symbols) {
    symbols_.insert(symbols_.end(), symbols.begin(), symbols.end());
}

void ReelStrip::replace(int from, int to) {
    std::ranges::replace(symbols_, from, to);
}

} // namespace solvenna::engine
