// Durations. Write them with their unit: 0.5s, 250ms, Frames{12}.
#pragma once

#include <chrono>
#include <functional>

namespace solvenna {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// A duration counted in display frames, however long they take. It may be fractional.
struct Frames {
    double count = 0;
};

using Callback = std::function<void()>;

} // namespace solvenna
