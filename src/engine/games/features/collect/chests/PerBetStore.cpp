/*
 * Keeps one feature string for each bet under a whole-number key, so that a reply and a later
 * lookup of the same bet meet at one entry.
 */
#include "engine/games/features/collect/chests/PerBetStore.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

#include <cmath>

namespace solvenna::engine {

int PerBetStore::keyOf(double bet) {
    return static_cast<int>(std::lround(bet * 100));
}

void PerBetStore::store(const Value& data, double currentBet, std::string_view meterName) {
    // An empty list and an empty text both count as missing, and what is already stored stays.
    if (!data.exists() || (data.isArray() ? data.empty() : data.text().empty())) {
        logLine(concat(meterName, " feature data is missing in response"));
        return;
    }
    if (!data.isArray()) {
        entries_[keyOf(currentBet)] = data.text();
        return;
    }
    for (const Value& record : data) {
        if (!record.isObject()) {
            logLine(concat("[ERROR] ", meterName, ": an entry is not a record bad structure of server response"));
            return;
        }
        // The record's bet is used as the key without keyOf, so it must already be in hundredths:
        // 57 here is found by a lookup for 0.57.
        entries_[record["bet"].integer()] = record["items"].text();
    }
}

std::string PerBetStore::entry(double bet, std::string_view fallback) const {
    const auto found = entries_.find(keyOf(bet));
    return found != entries_.end() ? found->second : std::string(fallback);
}

} // namespace solvenna::engine
