/*
 * Keeps entries in the order they came and lets expectations use them up one by one. A caller
 * holds its own position for `tickOff`, while the journal remembers where the last success ended.
 */
#include "sim/Journal.h"

#include "platform/core/Strings.h"
#include "platform/net/Url.h"

namespace solvenna::sim {

void Journal::clear() {
    entries_.clear();
    // A place kept from before would lie beyond the entries that follow.
    afterLastTick_ = 0;
}

bool Journal::tickOff(const Matcher& matches, std::size_t& from) {
    while (from < entries_.size()) {
        // The position moves on before the test, so a match at index 4 leaves it at 5.
        Entry& entry = entries_[from++];
        if (!entry.ticked && matches(entry.text)) {
            entry.ticked = true;
            afterLastTick_ = from;
            return true;
        }
    }
    return false;
}

const std::string* Journal::firstUnticked(const Matcher& matches) const {
    const auto found =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return !entry.ticked && matches(entry.text); });
    return found == entries_.end() ? nullptr : &found->text;
}

int Journal::count(const Matcher& matches) const {
    return static_cast<int>(std::ranges::count_if(entries_, matches, &Entry::text));
}

std::string Journal::tail(std::size_t count) const {
    constexpr int MAX_LINE_LENGTH = 240;
    std::string text;
    // The limit keeps the unsigned subtraction from wrapping: 12 asked of 5 entries starts at 0.
    for (std::size_t index = entries_.size() - std::min(count, entries_.size()); index < entries_.size(); ++index)
        text += "  " + substring(redactSecrets(entries_[index].text), 0, MAX_LINE_LENGTH) + "\n";
    return text;
}

} // namespace solvenna::sim
