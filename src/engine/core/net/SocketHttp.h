// The little HTTP that the socket transports speak: one GET, answered with a Content-Length.
#pragma once

#include "platform/core/Bytes.h"

#include <optional>

namespace solvenna::engine {

struct SocketAddress {
    /// Nothing for a bad host or port, or for characters that would break out of the request line.
    static std::optional<SocketAddress> parse(std::string_view address);
    /// The address with "/" appended if it names only a host.
    static std::string withPath(std::string_view address);

    std::string requestText() const;

    std::string host;
    int port = 80;
    /// With the query.
    std::string path;
};

struct SocketReply {
    enum class State { Incomplete, Complete, Refused };

    /// What the bytes received so far amount to.
    static SocketReply read(std::string_view received);

    State state = State::Incomplete;
    Bytes body;
};

} // namespace solvenna::engine
