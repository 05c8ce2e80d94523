// Measuring and reporting. Times are milliseconds of this thread's processor time, which other work on the machine
// disturbs least.
#pragma once

#include <functional>
#include <limits>
#include <string_view>
#include <vector>

namespace solvenna::bench {

struct Timing {
    static Timing of(std::vector<double> times);

    double median = 0;
    double p99 = 0;
};

double threadTime();
Timing timeFrames(const std::function<void()>& frame, int count = 600);

/// Prints a line `name value` for each figure, and remembers whether all kept their bounds.
class Report {
public:
    void add(std::string_view name, double value) { atMost(name, value, std::numeric_limits<double>::infinity()); }
    void atMost(std::string_view name, double value, double bound) { print(name, value, value <= bound); }
    void atLeast(std::string_view name, double value, double bound) { print(name, value, value >= bound); }

    bool keptBounds() const { return keptBounds_; }

private:
    void print(std::string_view name, double value, bool isWithinBound);

    bool keptBounds_ = true;
};

} // namespace solvenna::bench
