// What BaseObject and BaseDisplayObject share: the way to the bus and the modules of the lobby in which they were made.
#pragma once

#include "entityengine/ByClass.h"
#include "entityengine/Signals.h"

#include <span>

namespace solvenna::entityengine {

class EntityEngine;
class Module;

[[noreturn]] void throwMissingModule(const std::type_info& type);

class BusClient {
public:
    BusClient(const BusClient&) = delete;
    BusClient& operator=(const BusClient&) = delete;
    virtual ~BusClient() = default;

    /// Does nothing once the object is removed.
    void dispatch(const Envelope& message, std::string_view group = {}) const;

    template <class Payload>
    requires(!std::is_void_v<Payload>) void dispatch(const Message<Payload>& message, PayloadOf<Payload> payload,
                                                     std::string_view group = {}) const {
        dispatch(Envelope{message, payload}, group);
    }

    /// A removed object still hears the rest of the dispatch that removed it.
    Connection addListener(Listener listener, std::string_view group = {});

    /// `addListener(&JackpotModule::onMessage);`
    template <class Self>
    Connection addListener(void (Self::*listener)(const Envelope&), std::string_view group = {}) {
        return addListener([self = static_cast<Self*>(this), listener](const Envelope& msg) { (self->*listener)(msg); },
                           group);
    }

    /// The first module of that class; null if there is none or the object is removed.
    template <class T>
    T* findModule() const {
        return firstOfClass<T>(modules());
    }

    /// Throws where findModule() gives null.
    template <class T>
    T& getModule() const {
        if (T* found = findModule<T>())
            return *found;
        throwMissingModule(typeid(T));
    }

    /// Leaves the lobby and closes the object's scope, which ends its listeners, timers, tweens and requests.
    virtual void remove();
    bool isRemoved() const { return scope_->isClosed(); }

    /// The lobby's root. Throws if the object is removed.
    EntityEngine& engine() const;

protected:
    explicit BusClient(Scope& scope);

    EntityEngine* findEngine() const { return engine_.get(); }

private:
    std::span<const Ref<Module>> modules() const;

    Scope* scope_;
    Weak<EntityEngine> engine_;
};

} // namespace solvenna::entityengine
