// A small seeded generator (SplitMix64) whose results are the same with every standard library.
#pragma once

#include <cstddef>
#include <cstdint>

namespace solvenna::devserver {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    /// A number from 0 to `count` - 1.
    int below(std::size_t count) { return static_cast<int>(next() % count); }

    template <typename List>
    const auto& pick(const List& list) {
        return list[next() % list.size()];
    }

private:
    std::uint64_t state_;
};

} // namespace solvenna::devserver
