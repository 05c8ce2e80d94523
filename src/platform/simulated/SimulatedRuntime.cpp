#include "platform/simulated/SimulatedRuntime.h"

#include <cmath>

namespace solvenna {

SimulatedRuntime::SimulatedRuntime(const SimulatedOptions& options) : Runtime(options.seed, options.startTime) {}

SimulatedRuntime::~SimulatedRuntime() {
    shutDown();
}

void SimulatedRuntime::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        loop().runFrame(loop().now() + Seconds{1 / loop().frameRate()});
}

void SimulatedRuntime::runFor(Seconds duration) {
    runFrames(static_cast<int>(std::lround(duration.count() * loop().frameRate())));
}

bool SimulatedRuntime::runUntil(const std::function<bool()>& condition, Seconds limit) {
    const Seconds deadline = loop().now() + limit;
    while (!condition()) {
        if (loop().now() >= deadline)
            return false;
        runFrames();
    }
    return true;
}

} // namespace solvenna
