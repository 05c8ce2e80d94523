// Loads a game's "sounds.json", which gives the file ending of each sound by its name.
#pragma once

#include "platform/core/Connection.h"
#include "platform/core/Value.h"

#include <functional>

namespace solvenna::engine {

class SoundListLoader {
public:
    /// Calls back once, with an absent value when the file is missing, empty or not JSON. Closing the owner's scope, or
    /// cancelling the connection, abandons the load.
    static Connection load(Owner owner, const std::string& url, std::function<void(const Value& list)> onLoadComplete);
};

} // namespace solvenna::engine
