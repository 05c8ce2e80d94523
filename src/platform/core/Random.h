// The runtime's seeded generator. It gives the same numbers on every machine, so that a seed replays a run.
#pragma once

#include "platform/core/Error.h"

#include <cstdint>
#include <utility>

namespace solvenna {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();

    /// From 0 up to, but without, 1.
    double unit();
    /// From 0 up to, but without, `count`; 0 when there is nothing to choose from.
    int below(int count);
    /// From `low` to `high`, both included.
    int between(int low, int high) { return low + below(high - low + 1); }

    template <class List>
    decltype(auto) pick(List& list) {
        return at(list, below(countOf(list)), "the list to pick from");
    }

    template <class List>
    void shuffle(List& list) {
        for (int remaining = countOf(list); remaining > 1; --remaining)
            std::swap(list[remaining - 1], list[below(remaining)]);
    }

private:
    std::uint64_t state_;
};

} // namespace solvenna
