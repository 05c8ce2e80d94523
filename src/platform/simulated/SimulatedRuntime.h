// The back end of tests and the simulator: a virtual clock that runs as fast as the processor allows.
#pragma once

#include "platform/core/Runtime.h"

namespace solvenna {

struct SimulatedOptions {
    std::uint64_t seed = 1;
    /// The calendar time at which the run starts.
    Seconds startTime{1'750'000'000};
};

class SimulatedRuntime final : public Runtime {
public:
    explicit SimulatedRuntime(const SimulatedOptions& options = {});
    ~SimulatedRuntime() override;

    void runFrames(int count = 1);
    void runFor(Seconds duration);
    /// Runs until the condition holds; false if the time ran out first.
    bool runUntil(const std::function<bool()>& condition, Seconds limit = 60s);
};

} // namespace solvenna
