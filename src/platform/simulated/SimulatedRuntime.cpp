/*
 * Fits a host runtime with simulated files, network and sound, then steps its loop by hand. Every
 * frame is given its own time, one frame length after the loop's present one. `runFor` and
 * `runUntil` both advance through `runFrames`.
 */
#include "platform/simulated/SimulatedRuntime.h"

#include "platform/services/local/LocalServices.h"
#include "platform/simulated/SilentSoundCard.h"

namespace solvenna {

SimulatedRuntime::SimulatedRuntime(const SimulatedOptions& options)
    : HostRuntime(options.seed, options.startTime, options.size,
                  std::make_unique<SimulatedFiles>(options.applicationFolder, options.storageFolder)) {
    install(std::make_unique<SimulatedNetwork>(loop(), files()));
    install(std::make_unique<SilentSoundCard>());
    localServices().behaviour().deviceId = "simulated-" + std::to_string(options.seed);
    localServices().seedIds(~options.seed); // a stream apart from the runtime's own
}

SimulatedFiles& SimulatedRuntime::files() const {
    return static_cast<SimulatedFiles&>(Runtime::files());
}

// The network can be replaced through `useNetwork`, hence the checked cast here and the unchecked
// one for the files.
SimulatedNetwork& SimulatedRuntime::network() const {
    auto* simulated = dynamic_cast<SimulatedNetwork*>(&Runtime::network());
    if (!simulated)
        throw Error("the network is not the simulated one");
    return *simulated;
}

void SimulatedRuntime::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        loop().runFrame(loop().now() + Seconds{1 / loop().frameRate()});
}

void SimulatedRuntime::runFor(Seconds duration) {
    // To the nearest frame, also when the frame rate changes on the way.
    const Seconds end = loop().now() + duration + 1us;
    // At 60 frames a second, 20 ms runs one frame and 25 ms, exactly one and a half, runs two.
    while (loop().now() + Seconds(0.5 / loop().frameRate()) <= end)
        runFrames();
}

bool SimulatedRuntime::runUntil(const std::function<bool()>& condition, Seconds limit) {
    const Seconds deadline = loop().now() + limit;
    // The condition is tested before the first frame and again after the last, so even a limit of
    // zero tests it once.
    while (!condition()) {
        if (loop().now() >= deadline)
            return false;
        runFrames();
    }
    return true;
}

} // namespace solvenna
