// How callers hear from the lobby server and the social network: `{this, [this](const Value& result) { ... }}`.
#pragma once

#include "platform/core/OwnedCallback.h"

namespace solvenna {
class Value;
}

namespace solvenna::lobby {

using ReplyCallback = OwnedCallback<const Value&>;

} // namespace solvenna::lobby
