/*
 * Holds the last accepted counts and compares each reading with them. read marks what rose and
 * takes the new numbers, and the queries work on that state. A full chest can be lowered in a
 * copy, for texts, bars and the string, or for good through lower.
 */
#include "engine/games/features/collect/chests/ChestCounters.h"

#include "platform/core/Strings.h"

#include <algorithm>

namespace solvenna::engine {

bool ChestCounters::read(std::string_view text, Take take) {
    // The size picks the converter. at() below throws if that returns fewer chests than this
    // object holds.
    const std::vector<Chest> parsed = size() == 4 ? ServerResponsesConverter::makeEbbenhallCollectFeatureVOs(text)
                                                  : ServerResponsesConverter::makeNoddlewicksCollectFeatureVOs(text);
    bool any = false;
    for (int index = 0; index < size(); ++index) {
        Chest& chest = chests_[static_cast<std::size_t>(index)];
        const Chest& next = parsed.at(static_cast<std::size_t>(index));
        // Compared before the count is overwritten. Under RisesOnly a drop from 5 to 0 is ignored,
        // so readings of 1 to 5 after it are no rise either.
        const bool grew = next.colectedCount > chest.colectedCount;
        rose_[static_cast<std::size_t>(index)] = grew;
        const bool taken = take == Take::Everything || grew;
        any = any || (taken && next.colectedCount != chest.colectedCount);
        if (taken)
            chest.colectedCount = next.colectedCount;
        if (take == Take::Everything || !read_)
            chest.maxCount = next.maxCount;
    }
    read_ = true;
    return any;
}

int ChestCounters::lastRisen() const {
    for (int index = size() - 1; index >= 0; --index) {
        if (rose(index))
            return index;
    }
    return -1;
}

std::optional<int> ChestCounters::firstFull() const {
    for (int index = 0; index < size(); ++index) {
        if (isFull(at(index)))
            return index;
    }
    return std::nullopt;
}

Chest ChestCounters::lowered(int index) const {
    Chest chest = at(index);
    // Subtracts the maximum once and keeps the surplus: 17/15 becomes 2/15, but 32/15 becomes
    // 17/15, which is still full.
    if (isFull(chest))
        chest.colectedCount -= chest.maxCount;
    return chest;
}

std::string ChestCounters::text(int index, bool lower) const {
    const Chest chest = lower ? lowered(index) : at(index);
    return concat(chest.colectedCount, "/", chest.maxCount);
}

double ChestCounters::share(int index, bool lower) const {
    const Chest chest = lower ? lowered(index) : at(index);
    // Clamped, as 17/15 would give more than 1; a maximum of 0 is never divided by.
    return chest.maxCount > 0 ? std::clamp(static_cast<double>(chest.colectedCount) / chest.maxCount, 0.0, 1.0) : 0.0;
}

std::string ChestCounters::fields(bool lower, bool trailingSeparator) const {
    std::string text;
    for (int index = 0; index < size(); ++index) {
        const Chest chest = lower ? lowered(index) : at(index);
        text += concat(index == 0 ? "" : ";", chest.colectedCount, ";", chest.maxCount);
    }
    return trailingSeparator ? text + ";" : text;
}

void ChestCounters::lower(int index) {
    chests_.at(static_cast<std::size_t>(index)) = lowered(index);
}

int reelsShowing(const std::vector<int>& window, int symbol, int rows) {
    int reels = 0;
    // Steps from reel to reel, so rows must be above 0. A window of 15 cells with 3 rows gives 5
    // reels, and cells left over at the end are not looked at.
    for (std::size_t start = 0; start + static_cast<std::size_t>(rows) <= window.size();
         start += static_cast<std::size_t>(rows)) {
        const auto begin = window.begin() + static_cast<std::ptrdiff_t>(start);
        if (std::find(begin, begin + rows, symbol) != begin + rows)
            ++reels;
    }
    return reels;
}

} // namespace solvenna::engine
