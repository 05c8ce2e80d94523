/*
 * Answers questions about the device from the shared behaviour settings and turns calls into log
 * lines, state and signals. Launch arguments pass through a queue: a new launch and a new listener
 * both schedule a delivery for the next frame, so either may come first and the arguments wait
 * until somebody listens.
 */
#include "platform/services/local/LocalDevice.h"

#include "platform/core/Log.h"
#include "platform/core/Loop.h"
#include "platform/core/Strings.h"
#include "platform/net/Url.h"

namespace solvenna {

namespace {

/// Addresses may come from a server, and the system would open a local file or a program just as gladly.
bool isSafeToOpen(const std::string& address) {
    const std::string lower = toLower(address);
    return isHttpAddress(address) || lower.starts_with("mailto:") || lower.starts_with("market://");
}

} // namespace

std::optional<std::string> LocalDevice::id() {
    if (context_.behaviour.identity != ServiceBehaviour::Support::Present)
        return std::nullopt;
    // A configured id wins and is not stored, so emptying it later brings back the remembered one.
    return context_.behaviour.deviceId.empty() ? context_.lastingId("deviceId") : context_.behaviour.deviceId;
}

void LocalDevice::setKeepAwake(bool keepAwake) {
    if (std::exchange(keepsAwake_, keepAwake) != keepAwake)
        keepAwakeChanged.emit(keepAwake);
}

void LocalDevice::openAddress(const std::string& address) {
    const bool safe = isSafeToOpen(address);
    logLine((safe ? "device: open " : "device: refused to open ") + address);
    if (safe)
        addressOpened.emit(address);
}

void LocalDevice::exit() {
    logLine("device: exit");
    exited_ = true;
}

Connection LocalDevice::onLaunch(Owner owner, LaunchHandler handler) {
    deliverLaunchesSoon();
    return launched_.connect(owner, std::move(handler));
}

void LocalDevice::launch(std::vector<std::string> arguments) {
    waitingLaunches_.push_back(std::move(arguments));
    deliverLaunchesSoon();
}

void LocalDevice::deliverLaunchesSoon() {
    callNextFrame(scope_, [this] {
        // Listeners are checked again for each launch, since a handler may disconnect. The
        // arguments leave the queue before the emit, so a handler may call launch() itself.
        while (!waitingLaunches_.empty() && launched_.hasListeners()) {
            const auto arguments = std::move(waitingLaunches_.front());
            waitingLaunches_.pop_front();
            launched_.emit(arguments);
        }
    });
}

void LocalDevice::setActive(bool active) {
    if (std::exchange(active_, active) != active)
        (active ? activated : deactivated).emit();
}

} // namespace solvenna
