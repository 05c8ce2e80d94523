/*
 * Simulates push registration. The behaviour settings decide whether starting throws, or whether
 * the returned registration later reports a token or a failure. The token is built from a lasting
 * id rather than made anew for each registration.
 */
#include "platform/services/local/LocalPushService.h"

#include "platform/core/Log.h"
#include "platform/core/Loop.h"

namespace solvenna {

namespace {

constexpr std::size_t DIGITS_IN_GROUP = 8;

class LocalRegistration final : public PushRegistration {
public:
    /// Without a token the registration fails.
    explicit LocalRegistration(std::optional<std::string> token) {
        // The answer waits for the next frame, because nobody can have connected to the signals
        // while the constructor is still running.
        callNextFrame(this, [this, token = std::move(token)] {
            token ? tokenRegistered.emit(*token) : registrationFailed.emit("the push service cannot be reached");
        });
    }

    void unregister() override {
        scope().cancelAll();
        logLine("push: unregistered");
    }
};

} // namespace

bool LocalPushService::isSupported() const {
    return context_.behaviour.push != ServiceBehaviour::Support::Absent;
}

Ref<PushRegistration> LocalPushService::startRegistration(const std::string& /*senderNumber*/,
                                                          bool /*showInForeground*/) {
    // `Refused` counts as supported but throws here.
    if (context_.behaviour.push != ServiceBehaviour::Support::Present)
        throw Error("the push service is not available");
    logLine("push: registering");
    const bool succeeds = context_.behaviour.registration == ServiceBehaviour::Outcome::Succeed;
    return make<LocalRegistration>(succeeds ? std::optional(token()) : std::nullopt);
}

std::string LocalPushService::token() {
    const std::string digits = context_.lastingId("pushToken");
    std::string text;
    // An id of 32 digits gives four groups of 8, the first after "<" and the others after a space.
    for (std::size_t at = 0; at < digits.size(); at += DIGITS_IN_GROUP)
        text += (at == 0 ? "<" : " ") + digits.substr(at, DIGITS_IN_GROUP);
    return text + ">";
}

} // namespace solvenna
