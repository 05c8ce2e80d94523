/*
 * Turns calls into log lines once a start has found the service present in the context's
 * behaviour.
 */
#include "platform/services/local/LocalAttribution.h"

#include "platform/core/Log.h"

namespace solvenna {

void LocalAttribution::start(const Settings& settings) {
    // Set before the note, which would otherwise drop its own line. Each start decides afresh.
    started_ = context_.behaviour.attribution == ServiceBehaviour::Support::Present;
    note("started in " + settings.environment);
}

void LocalAttribution::trackEvent(const std::string& eventToken) {
    note("event " + eventToken);
}

void LocalAttribution::trackRevenue(std::int64_t cents, const std::string& eventToken) {
    note("revenue " + std::to_string(cents) + " for " + eventToken);
}

void LocalAttribution::note(const std::string& text) const {
    if (started_)
        logLine("attribution: " + text);
}

} // namespace solvenna
