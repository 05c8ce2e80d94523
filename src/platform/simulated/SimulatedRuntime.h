// The back end of tests and the simulator: a virtual clock that runs as fast as the processor allows.
#pragma once

#include "platform/host/HostRuntime.h"
#include "platform/simulated/SimulatedFiles.h"
#include "platform/simulated/SimulatedNetwork.h"

namespace solvenna {

struct SimulatedOptions {
    std::uint64_t seed = 1;
    /// The calendar time at which the run starts.
    Seconds startTime{1'750'000'000};
    StageSize size{};
    /// A folder that is not given is an empty temporary one.
    std::string applicationFolder{};
    std::string storageFolder{};
};

class SimulatedRuntime final : public HostRuntime {
public:
    explicit SimulatedRuntime(const SimulatedOptions& options = {});

    SimulatedFiles& files() const;
    /// Throws after `useNetwork`.
    SimulatedNetwork& network() const;
    /// Puts another network in place of the simulated one. Call it before anything is requested.
    void useNetwork(std::unique_ptr<Network> network) { install(std::move(network)); }

    void runFrames(int count = 1);
    void runFor(Seconds duration);
    /// Runs until the condition holds; false if the time ran out first.
    bool runUntil(const std::function<bool()>& condition, Seconds limit = 60s);
};

} // namespace solvenna
