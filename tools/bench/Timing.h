// Measuring and reporting. Times are milliseconds of this thread's processor time, which other work on the machine
// disturbs least. What other work does disturb, it disturbs alike in blocks that alternate, so a figure that compares
// two timings takes them in turns, and each figure is measured several times over.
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
    double worst = 0;
};

/// A figure measured again and again.
struct Repeated {
    static Repeated of(std::vector<double> values);

    double median = 0;
    double lowest = 0;
    double highest = 0;
    int count = 0;
};

double threadTime();
Timing timeFrames(const std::function<void()>& frame, int count = 600);
/// How many of the times exceed a limit.
int countOver(const std::vector<double>& times, double limit);

/// Prints a line `name value` for each figure, or `name median (lowest..highest over N)` for a repeated one, and
/// remembers whether all kept their bounds. A repeated figure is held to its bound by its median, unless the bound
/// holds in every repeat: that one prints `name highest (highest of lowest..highest over N)`.
class Report {
public:
    void add(std::string_view name, double value) { atMost(name, value, std::numeric_limits<double>::infinity()); }
    void atMost(std::string_view name, double value, double bound) { print(name, value, value <= bound); }
    void atLeast(std::string_view name, double value, double bound) { print(name, value, value >= bound); }
    void add(std::string_view name, const Repeated& value) {
        atMost(name, value, std::numeric_limits<double>::infinity());
    }
    void atMost(std::string_view name, const Repeated& value, double bound) {
        print(name, value, value.median <= bound);
    }
    void atLeast(std::string_view name, const Repeated& value, double bound) {
        print(name, value, value.median >= bound);
    }
    void atMostInEvery(std::string_view name, const Repeated& value, double bound);

    bool keptBounds() const { return keptBounds_; }

private:
    void print(std::string_view name, double value, bool isWithinBound);
    void print(std::string_view name, const Repeated& value, bool isWithinBound);
    void note(std::string_view name, bool isWithinBound);

    bool keptBounds_ = true;
};

} // namespace solvenna::bench
