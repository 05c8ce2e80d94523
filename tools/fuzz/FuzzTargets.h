// The readers of outside bytes, each behind one function that a fuzzer can call. Refusing an input with an Error is
// what they are for; a crash, a hang, a leak or any other exception is a fault.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace solvenna::fuzz {

struct FuzzTarget {
    /// Reads the input on a runtime of its own. Whether it was accepted.
    bool run(std::string_view input) const;

    std::string_view name;
    void (*read)(std::string_view input);
    /// Sound inputs to start from, taken from the built content and the stand-in server.
    std::vector<std::string> (*seeds)(const std::string& contentFolder);
};

std::span<const FuzzTarget> fuzzTargets();

} // namespace solvenna::fuzz
