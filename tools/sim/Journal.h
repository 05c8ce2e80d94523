// A record of things that happened, such as requests or sounds, from which expectations tick entries off.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace solvenna::sim {

class Journal {
public:
    using Matcher = std::function<bool(const std::string& entry)>;

    void add(std::string entry) { entries_.push_back({std::move(entry)}); }
    void clear();

    /// Ticks off the first match that is not ticked yet. It starts looking at `from` and leaves that at the end, so
    /// that a caller who is waiting looks at each entry once.
    bool tickOff(const Matcher& matches, std::size_t& from);
    /// The place after the entry that was ticked off last.
    std::size_t afterLastTick() const { return afterLastTick_; }

    /// Null when every match is ticked off.
    const std::string* firstUnticked(const Matcher& matches) const;
    /// Ticked or not.
    int count(const Matcher& matches) const;
    /// The newest entries, an indented line each.
    std::string tail(std::size_t count) const;

private:
    struct Entry {
        std::string text;
        bool ticked = false;
    };

    std::vector<Entry> entries_;
    std::size_t afterLastTick_ = 0;
};

} // namespace solvenna::sim
