#include "bench/Timing.h"

#include "platform/core/Object.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace solvenna::bench {

Timing Timing::of(std::vector<double> times) {
    std::ranges::sort(times);
    return {times.at(times.size() / 2), times.at(times.size() * 99 / 100)};
}

double threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Timing timeFrames(const std::function<void()>& frame, int count) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const double start = threadTime();
        frame();
        Object::freeUnowned();
        times.push_back(threadTime() - start);
    }
    return Timing::of(std::move(times));
}

void Report::print(std::string_view name, double value, bool isWithinBound) {
    const std::string label(name);
    std::printf("%s %.4g\n", label.c_str(), value);
    std::fflush(stdout);
    if (!isWithinBound)
        std::fprintf(stderr, "%s is out of its bound\n", label.c_str());
    keptBounds_ = keptBounds_ && isWithinBound;
}

} // namespace solvenna::bench
