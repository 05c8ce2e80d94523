#include "platform/core/Random.h"

namespace solvenna {

// SplitMix64: the standard distributions differ between libraries, and their header is among the slowest to compile.
std::uint64_t Random::next() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

double Random::unit() {
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

int Random::below(int count) {
    return count > 0 ? static_cast<int>(unit() * count) : 0;
}

} // namespace solvenna
