/*
 * Ties an object to the root that was current when it was made. Sending, listening and module
 * lookups go through that weak link, and turn into no-ops or empty results once it is gone.
 */
#include "entityengine/BusClient.h"

#include "entityengine/EntityEngine.h"
#include "entityengine/GlobalVars.h"

namespace solvenna::entityengine {

void throwMissingModule(const std::type_info& type) {
    throw Error("there is no module " + typeName(type) + " here");
}

BusClient::BusClient(Scope& scope) : scope_(&scope), engine_(GlobalVars::get().engine) {}

void BusClient::dispatch(const Envelope& message, std::string_view group) const {
    if (engine_)
        engine_->signals.dispatch(message, group);
}

Connection BusClient::addListener(Listener listener, std::string_view group) {
    return engine_ ? engine_->signals.add(*scope_, std::move(listener), group) : Connection{};
}

void BusClient::remove() {
    // Closing the scope ends the listeners; dropping the link then makes later calls find no bus.
    scope_->close();
    engine_.reset();
}

EntityEngine& BusClient::engine() const {
    return *engine_;
}

std::span<const Ref<Module>> BusClient::modules() const {
    return engine_ ? engine_->modules() : std::span<const Ref<Module>>{};
}

} // namespace solvenna::entityengine
