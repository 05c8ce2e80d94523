// Calls between the engine and a host in the same application, each of which listens under a name.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Value.h"

#include <functional>

namespace solvenna::engine {

/// Turns an incoming call into one list of arguments, the first of which names the message.
class CLConnectionReceiver {
public:
    using Handler = std::function<void(const Value& arguments)>;

    explicit CLConnectionReceiver(Handler handler = {}) : handler_(std::move(handler)) {}

    /// The methods are "Process", "SetState" and "GetURL"; any other is ignored.
    void receive(std::string_view method, const Value& arguments) const;

private:
    Handler handler_;
};

class CAutoLocalConnection final : public Object {
public:
    static constexpr std::size_t MAX_ARGUMENTS = 3;

    /// Listens under the base name or, when that is taken, under the first free one of name0, name1 and so on. The name
    /// is free again once the connection has been freed.
    explicit CAutoLocalConnection(const std::string& baseName);

    const std::string& ConnectionId() const { return id_; }
    void SetReceiver(CLConnectionReceiver receiver) { receiver_ = std::move(receiver); }

    /// The call arrives in the next frame. False when nobody has that name, or there are too many arguments.
    bool Send(const std::string& destination, const std::string& method, const std::vector<Value>& arguments) const;

private:
    std::string id_;
    CLConnectionReceiver receiver_;
};

} // namespace solvenna::engine
