// A line to the game server that carries one request at a time.
#pragma once

#include "platform/core/Object.h"
#include "platform/net/Url.h"

#include <functional>

namespace solvenna::engine {

class ICasinoConnection : public Object {
public:
    /// Gets the reply, or an absent value each time that something unreadable came instead.
    using ReplyHandler = std::function<void(const Value& reply)>;

    /// Abandons the request that is pending, if there is one.
    virtual void sendRequest(const std::string& url, const UrlVariables& params, ReplyHandler onLoaded) = 0;

    /// Whether a request is still being tried.
    virtual bool isPending() const = 0;

    /// Cancels the pending request. Nothing is sent and nobody is called back afterwards.
    virtual void dispose() = 0;
};

} // namespace solvenna::engine
