/*
 * Turns lists of times into figures, and figures into printed lines with a verdict. timeFrames()
 * measures with threadTime() and sums up with Timing::of(). The printing methods of Report all end
 * in note(), which keeps the one flag that keptBounds() returns.
 */
#include "bench/Timing.h"

#include "platform/core/Object.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

namespace solvenna::bench {

Timing Timing::of(std::vector<double> times) {
    std::ranges::sort(times);
    // Indices count from zero in the sorted list: of 600 times the median is number 300 and p99 is
    // number 594, with five more after it. An empty list makes at() throw.
    return {times.at(times.size() / 2), times.at(times.size() * 99 / 100), times.back()};
}

Repeated Repeated::of(std::vector<double> values) {
    std::ranges::sort(values);
    // Of an even count, the median lies halfway between the two middle values.
    const std::size_t middle = values.size() / 2;
    const double median = values.size() % 2 == 0 ? (values.at(middle - 1) + values.at(middle)) / 2 : values.at(middle);
    return {median, values.front(), values.back(), static_cast<int>(values.size())};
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
        // Freeing what the frame left unowned counts towards that frame's time.
        Object::freeUnowned();
        times.push_back(threadTime() - start);
    }
    return Timing::of(std::move(times));
}

int countOver(const std::vector<double>& times, double limit) {
    return static_cast<int>(std::ranges::count_if(times, [limit](double time) { return time > limit; }));
}

void Report::print(std::string_view name, double value, bool isWithinBound) {
    // A string_view need not end in a null, which %s relies on, hence the copy.
    const std::string label(name);
    std::printf("%s %.4g\n", label.c_str(), value);
    note(name, isWithinBound);
}

void Report::print(std::string_view name, const Repeated& value, bool isWithinBound) {
    const std::string label(name);
    std::printf("%s %.4g (%.4g..%.4g over %d)\n", label.c_str(), value.median, value.lowest, value.highest,
                value.count);
    note(name, isWithinBound);
}

void Report::atMostInEvery(std::string_view name, const Repeated& value, double bound) {
    const std::string label(name);
    std::printf("%s %.4g (highest of %.4g..%.4g over %d)\n", label.c_str(), value.highest, value.lowest, value.highest,
                value.count);
    note(name, value.highest <= bound);
}

void Report::note(std::string_view name, bool isWithinBound) {
    // Flushed first, so that a figure comes before its complaint when both streams go to one
    // place.
    std::fflush(stdout);
    if (!isWithinBound)
        std::fprintf(stderr, "%s is out of its bound\n", std::string(name).c_str());
    keptBounds_ = keptBounds_ && isWithinBound;
}

} // namespace solvenna::bench
