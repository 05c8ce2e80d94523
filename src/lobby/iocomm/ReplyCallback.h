// How callers hear from the lobby server and the social network: `{this, [this](const Value& result) { ... }}`.
#pragma once

#include "platform/core/OwnedCallback.h"

#include <string>

namespace solvenna {
class Value;
}

namespace solvenna::lobby {

using ReplyCallback = OwnedCallback<const Value&>;
/// Gets the error word of a reply that refused the request, or an empty word when no reply came: what ends the
/// caller's wait when no result will.
using ErrorCallback = OwnedCallback<const std::string&>;

/// Both ways out of a request, for a caller that asks through the bus.
struct ReplyCallbacks {
    ReplyCallback onResult;
    ErrorCallback onRefused;
};

} // namespace solvenna::lobby
