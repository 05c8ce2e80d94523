/*
 * Routes calls between connections through one map, kept in the runtime's state, from each name to
 * a weak reference to its listener. Construction claims a name there; `Send` looks its target up
 * at once, but the target's receiver gets the call in the next frame and repacks it as one list
 * for its handler.
 */
#include "engine/core/window/CAutoLocalConnection.h"

#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"

#include <map>

namespace solvenna::engine {

namespace {

using Listeners = std::map<std::string, Weak<CAutoLocalConnection>>;

CAutoLocalConnection* listenerNamed(const std::string& name) {
    const Listeners& listeners = runtime().state<Listeners>();
    const auto entry = listeners.find(name);
    return entry == listeners.end() ? nullptr : entry->second.get();
}

} // namespace

void CLConnectionReceiver::receive(std::string_view method, const Value& arguments) const {
    if (!handler_)
        return;
    // A "SetState" whose text is "a|b" reaches the handler as that name followed by the list a, b.
    if (method == "Process")
        handler_(arguments);
    else if (method == "SetState")
        handler_(Value::array({"SetState", split(arguments[0].text(), "|")}));
    else if (method == "GetURL")
        handler_(Value::array({"GetURL"}));
}

CAutoLocalConnection::CAutoLocalConnection(const std::string& baseName) : id_(baseName) {
    // With "test" and "test0" held, this settles on "test1". The entry of a freed listener reads
    // as null, so its name is simply taken over.
    for (int number = 0; listenerNamed(id_); ++number)
        id_ = concat(baseName, number);
    runtime().state<Listeners>()[id_] = this;
}

bool CAutoLocalConnection::Send(const std::string& destination, const std::string& method,
                                const std::vector<Value>& arguments) const {
    CAutoLocalConnection* listener = listenerNamed(destination);
    if (!listener || arguments.size() > MAX_ARGUMENTS)
        return false;
    // The receiver owns the call, so that a last word outlives its sender.
    callNextFrame(listener,
                  [listener, method, list = Value(arguments).clone()] { listener->receiver_.receive(method, list); });
    return true;
}

} // namespace solvenna::engine
