// The lobby's message bus. Every listener hears every message of its group, at once and in the order of registration.
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Message.h"

#include <functional>
#include <string>
#include <vector>

namespace solvenna::entityengine {

using Listener = std::function<void(const Envelope&)>;

class Signals {
public:
    Signals();
    Signals(const Signals&) = delete;
    Signals& operator=(const Signals&) = delete;
    ~Signals();

    /// A listener added during a dispatch hears the message under way. One that is removed, by its connection or with
    /// its owner's scope, goes on hearing messages until the outermost dispatch ends.
    Connection add(Owner owner, Listener listener, std::string_view group = {});
    /// Takes effect at once, also during a dispatch.
    void removeAll();

    /// An error in a listener ends the dispatch there and reaches the caller.
    void dispatch(const Envelope& message, std::string_view group = {});

    template <class Payload>
    requires(!std::is_void_v<Payload>) void dispatch(const Message<Payload>& message, PayloadOf<Payload> payload,
                                                     std::string_view group = {}) {
        dispatch(Envelope{message, payload}, group);
    }

private:
    class Subscription;
    class DispatchLevel;

    void dropRemovedIfIdle();

    std::vector<Ref<Subscription>> subscriptions_;
    int depth_ = 0;
    bool hasRemoved_ = false;
};

} // namespace solvenna::entityengine
