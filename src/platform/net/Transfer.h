// What a network back end supplies. `Network` updates each once a frame, reads its state, and destroys it to cancel.
#pragma once

#include "platform/net/Http.h"

namespace solvenna {

/// One request or load under way.
class Transfer {
public:
    virtual ~Transfer() = default;
    virtual void update() {}

    LoadProgress progress;
    /// Sent and received, for the idle time-out.
    std::uint64_t bytesMoved = 0;
    /// Set when it is over.
    std::optional<LoadResult> result;
};

/// One TCP connection.
class Stream {
public:
    virtual ~Stream() = default;
    virtual void update() = 0;

    bool connected = false;
    /// The back end takes from `outgoing` and adds to `incoming`.
    Bytes outgoing;
    Bytes incoming;
    /// Set when it is over: the error, or "" for an orderly close.
    std::optional<std::string> ending;
};

} // namespace solvenna
